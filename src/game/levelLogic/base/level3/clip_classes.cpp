/*
 * Lays out the playground's timelines as a table: for a clip class, the frames at which it stops,
 * jumps or sends an event. The events drive the handlers in level3.cpp, which in turn start other
 * clips, so one actor's frame sets off the next: frame 170 of the boy sends "balnaarkat", and the
 * handler sets the ball rolling. Stops are where an actor waits, and several of them are repeated
 * there as constants that decide when a tap counts, such as 177, 298 and 397 for the cat. Move
 * such a frame here and its constant has to move too, or the tap is refused. Level3Code hands the
 * table over with the scene class.
 */
#include "game/levelLogic/base/level3/level3.h"
#include "game/lf.h"

namespace game {

// A frame may have two entries, such as a stop and an event at 602 of the cat. Spacing matters as
// well as order. The ball stops on frames 1 to 7, so a poke moves it one frame, and from 7 it runs
// to 10 and back to 1. In step 5 it is at the girl's feet from 201 until 217, 16 frames, and her
// "meisjetrapt" has to fall within them; after three misses, frame 187 halves the speed and the
// same stretch lasts about 32 ticks. The branch sends "vuurvliegjevalt" once per shake, at frame
// 8, which is what the count to three relies on.
std::vector<ClipClass> Level3ClipClasses() {
  // clang-format off
  return {
      {"katkijktrond_10", {
          {104, Send("katbijmeisje")}, {105, Stop()},
          {177, Stop()},
          {298, Stop()},
          {309, Send("eksterlacht")}, {362, Stop()},
          {397, Stop()},
          {412, Send("eksternaartrampoline")}, {454, StopAt(397)},
          {456, Stop()},
          {460, Stop()},
          {461, Send("circusdrumskorter")}, {512, Send("jochievolgtkat")}, {544, Send("bounce2")},
          {569, Send("katoptak")}, {602, Stop()}, {602, Send("jongenuithetwater")},
          {679, Stop()},
      }},
      {"jongen_6", {
          {43, PlayFrom(1)},
          {54, Send("trampoline")}, {65, PlayFrom("kleinesprong")},
          {68, Send("trampoline")}, {85, Send("trampoline")}, {87, PlayFrom("hoger")},
          {90, Send("trampoline")}, {101, Send("hoogst")}, {115, PlayFrom("kleinesprong")},
          {151, Send("katwordtbang")}, {167, Stop()}, {167, Send("jongengaatschieten")},
          {170, Send("balnaarkat")}, {173, Send("voetbaltrap")}, {177, Stop()},
          {178, Stop()},
          {251, Send("plons")}, {264, Send("meisjedenktna")},
          {325, Stop()}, {325, Send("klaarvoordesprong")},
          {370, Stop()},
      }},
      {"glijbaan_2", {
          {1, Stop()}, {1, Send("meisje_onderaan_glijbaan")},
          {10, Send("meisjelacht")}, {38, Stop()},
          {39, Send("glijbaangeluid")}, {48, Send("meisjetrapt")}, {60, Send("meisjeonderaan")},
          {61, PlayFrom(1)},
          {90, Send("meisjeheeftkatgezien")}, {90, PlayFrom(1)},
          {131, PlayFrom("meisjeheeftbalweggetrapt")},
          {167, PlayFrom("meisjedenktna")},
      }},
      {"helicopter_27", {
          {1, Stop()},
          {2, Send("helicopterstijgtop")}, {44, Send("helicopterbijekster")},
          {75, Send("helicopterbijbal")}, {81, Send("crash")}, {92, Send("crash")},
          {103, PlayFrom(1)}, {103, Send("helicopterstopt")},
          {134, Stop()},
          {135, Stop()},
          {187, Stop()},
          {350, Send("helicopterbijtrampoline")}, {401, Send("helicopterbijjongen")},
          {467, Send("helicopterstopt2")}, {468, Stop()},
          {546, Send("klap")}, {549, Send("lachendmeisje1")}, {558, Send("klap2")},
          {563, Send("klap3")}, {568, Send("klap4")}, {579, Send("klap4")}, {584, Send("klap3")},
          {589, Send("klap2")}, {594, Send("klap3")}, {604, Send("klap4")},
          {608, StopAt("jochiekijktnaarvoren")},
          {660, StopAt("jochiekijktnaarvoren")},
      }},
      {"oudevrouw_5", {
          {38, PlayFrom(1)},
          {73, PlayFrom(1)},
          {74, Send("eksterroepkort")}, {201, Send("vrouwblijftnaareksterkijken")},
          {210, PlayFrom(1)},
          {288, Send("vrouwtiktballos")}, {327, PlayFrom(1)},
          {328, Send("hark")}, {376, PlayFrom(1)},
      }},
      {"eksterinkindertuin_30", {
          {1, Stop()},
          {43, Stop()},
          {69, StopAt("eksterinboom")},
          {73, Send("vrouwvolgtekster")}, {122, PlayFrom(1)},
          {164, Stop()},
          {196, Stop()},
      }},
      {"voetbal_4", {
          {1, Stop()}, {2, Stop()}, {3, Stop()}, {4, Stop()}, {5, Stop()}, {6, Stop()},
          {7, Stop()}, {10, PlayFrom(1)},
          {22, Send("stuiterendebal")}, {34, Send("stuiterendebalzacht")},
          {56, Stop()}, {56, Send("balvoorjochie")},
          {142, Stop()},
          {144, Send("jochievolgtbal")}, {149, Send("baltegendoos")}, {165, Stop()},
          {166, Send("jochievolgtbal")}, {170, Send("katangstig")}, {176, Send("baltegenhout")},
          {187, Send("balvertragen")}, {201, Send("balvoorglijbaan")},
          {217, Send("balvoorbijglijbaan")}, {248, Stop()}, {248, Send("balvoorjongen")},
          {250, Send("voetbaltrap")}, {273, Send("kleineplons")},
          {275, Send("baluitbeeld")}, {275, Stop()},
      }},
      {"tak_25", {
          {1, Stop()}, {3, Send("kraakgeluid")}, {8, Send("vuurvliegjevalt")},
          {19, PlayFrom(1)},
          {21, Send("kraakgeluid")}, {28, Stop()},
      }},
      {"scheldendeekster_34", {
          {1, Send("eksterbang")},
      }},
  };
  // clang-format on
}

}  // namespace game
