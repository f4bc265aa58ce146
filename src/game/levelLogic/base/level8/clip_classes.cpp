/*
 * Builds the table that ties clips of level 8 to what happens at given frames of their timelines.
 * Each entry pairs a clip class name with frame numbers and scripts, which stop the clip, send it
 * to another frame or label, or send a named event. Level8ClipClasses holds most entries as
 * literals and appends those made by SwayingParts and PeckingChicks. The table itself carries no
 * game logic: it reaches the rest of the level by event names, so a name changed here must also
 * change where it is listened for.
 */
#include <string>

#include "game/levelLogic/base/level8/level8.h"
#include "game/lf.h"

namespace game {
namespace {

// Sends only from the garden itself. A copy probed off the stage stops here instead, so that the
// animation is taken to end where the sound would start.
stage::FrameScript SendOnDisplay(std::string event) {
  // The name is moved into the closure, so the script owns its text and can run long after this
  // call has returned.
  return {[event = std::move(event)](stage::Clip& clip) {
    // Asked anew on each run, not when the table is built, so one script serves clips on and off
    // the stage alike.
    if (clip.onStage()) {
      // The event name stays intact for the next pass, and this branch itself does not halt the
      // clip.
      LF::SentEvent(event);
    } else {
      // Played off the stage from frame 94, huilendmeisje1_139 halts at 175 and does not run on to
      // 210.
      clip.Stop();
    }
  }};
}

// The leaves and branches of the tree sway by themselves and tell when they calm down.
std::vector<ClipClass> SwayingParts() {
  // One row for each part, since they differ only in name, event and frame.
  struct Part {
    const char* className;
    const char* event;
    // Must lie past frame 1, where every part is stopped.
    int frame;
  };
  // clang-format off
  constexpr Part parts[] = {
      {"blaadjes1_70", "stopblaadjes1", 66}, {"blaadjes2_82", "stopblaadjes2", 82},
      {"blaadjes3_74", "stopblaadjes3", 113}, {"blaadjes4_87", "stopblaadjes4", 130},
      {"blaadjes5_84", "stopblaadjes5", 128}, {"blaadjes6_61", "stopblaadjes6", 109},
      {"tak1_62", "stoptak1", 143}, {"tak2_64", "stoptak2", 148}, {"tak3_85", "stoptak3", 94},
      {"tak4_68", "stoptak4", 113}, {"tak5_72", "stoptak5", 153}, {"tak6_80", "stoptak6", 92},
  };
  // clang-format on
  std::vector<ClipClass> classes;
  // The first row gives blaadjes1_70 a stop at frame 1 and stopblaadjes1 at frame 66. The part
  // therefore rests until other code plays it from a later frame.
  for (const Part& part : parts) {
    classes.push_back({part.className, {{1, Stop()}, {part.frame, Send(part.event)}}});
  }
  return classes;
}

// The five chicks of the pecking order: each idles, is pecked, and pecks the next.
std::vector<ClipClass> PeckingChicks() {
  // clang-format off
  return {
      {"bewegendkuiken1omhoog_30", {{18, PlayFrom(1)}, {23, Send("ekster1pikt")}}},
      {"bewegendkuiken2omhoog_31", {{43, PlayFrom(1)}, {60, Stop()}, {66, Send("ekster2pikt")}}},
      {"bewegendkuiken3omhoog_32", {{97, PlayFrom(1)}, {114, Stop()}, {119, Send("ekster3pikt")}}},
      {"bewegendkuiken4omhoog_33", {{67, PlayFrom(1)}, {87, Stop()}, {91, Send("ekster4pikt")}}},
      {"bewegendkuiken5omhoog_34", {{93, PlayFrom(1)}, {108, Stop()},
                                    {117, Send("eksteruitnest")}, {127, Stop()}}},
  };
  // clang-format on
}

}  // namespace

// A backward jump closes a loop, and frames behind it are reached only by starting past it. Played
// from 262, boom_58 sends its event at 522 and returns from 523 to 262, so the event comes again
// each round until something moves the clip elsewhere. A frame may be listed twice, as 159 in
// boomtop_66, which both jumps and sends.
std::vector<ClipClass> Level8ClipClasses() {
  // clang-format off
  std::vector<ClipClass> classes = {
      {"Ormalie_161", {
          {14, Send("haakjeraam")}, {35, PlayFrom(1)}, {41, Send("dagboek_zichtbaar")},
          {55, Send("meisjeweg")}, {66, Stop()}, {88, Send("meisjeterug")}, {89, PlayFrom(1)},
          {113, Send("sleutel_zichtbaar")}, {114, Send("plantvaltom")}, {151, Stop()},
          {153, Stop()},
      }},
      {"boom_58", {
          {1, Stop()}, {261, PlayFrom(1)}, {522, Send("boomstoptmetzwaaien")},
          {523, PlayFrom(262)},
      }},
      {"boomtop_66", {
          {1, Stop()}, {159, PlayFrom(1)}, {159, Send("stopboomtopzwaait")},
          {331, Stop()}, {331, Send("stopboomtopzwaaitminder")},
      }},
      {"boomtopmetkat_76", {{1, Stop()}, {59, Send("katinboomtop")}, {95, PlayFrom(59)}}},
      {"dagboekklein_160", {{1, Stop()}, {5, Send("dagboekslot")}, {12, Stop()}, {15, Stop()}}},
      {"dakpan_45", {{184, PlayFrom(1)}, {185, Send("vleermuis")}, {191, Stop()}}},
      {"eksterinboom1_95", {
          {72, Send("bliksem2")}, {73, Stop()}, {83, Send("katterug")},
          {109, PlayFrom("eksterdoetniks")}, {117, Stop()}, {177, Stop()}, {192, Stop()},
      }},
      {"eksterinboom2_89", {
          {1, Stop()}, {10, Stop()}, {28, Send("nest")}, {31, PlayFrom(56)}, {55, Stop()},
          {90, PlayFrom("ekster2doetniks")}, {91, SendOnDisplay("eksterbang")}, {135, Stop()},
          {145, Stop()},
      }},
      {"eksteropnestcloseup_149", {
          {1, Stop()}, {19, Stop()}, {22, Send("eksterroepkort")}, {30, PlayFrom(19)},
      }},
      {"eksterzoektenkijkt_93", {{50, PlayFrom(1)}, {53, Send("eksterroepkort")}}},
      {"huilendmeisje1_139", {
          {68, PlayFrom(1)}, {94, Send("meisjepaktkat")}, {175, SendOnDisplay("eksterbang")},
          {210, SendOnDisplay("meisjekijktnaarzeph")}, {252, Send("slot")},
          {305, PlayFrom("meisje_aait")}, {327, Send("kat_zegt_gedag")},
          {383, Send("meisje_bijna_binnen")}, {429, Stop()},
      }},
      {"katinboom_99", {
          {28, Send("bliksem1")}, {70, Stop()}, {71, Send("katnaarhuistekst")},
          {101, Send("katgaatweer")}, {103, Send("katgaatweer2")}, {126, Send("eksterscheldt")},
          {161, Send("katnaarhuistekst2")}, {172, PlayFrom("katachterstam")},
          {228, PlayFrom("katachterstam")}, {229, Stop()}, {235, Stop()}, {282, Stop()},
          {300, Send("ekstersweg")}, {317, Send("havikweg")}, {318, Stop()},
      }},
      {"katkomtthuis_144", {{155, Send("katmauw")}, {168, Send("meisjezietkat")}, {202, Stop()}}},
      {"katzegtgedag_143", {{1, Stop()}, {18, Send("kat_mauwt_gedag")}, {36, Stop()}}},
      {"kuikenoptak_88", {
          {1, Stop()}, {63, PlayFrom(21)}, {67, Send("jongeekster")}, {76, PlayFrom(21)},
          {77, Stop()}, {80, Stop()},
      }},
      {"scheldendeekster_94", {{3, SendOnDisplay("eksterbang")}}},
      {"sperwerenekster_109", {
          {1, Stop()}, {25, Send("sperwer_valt_aan")}, {43, Send("kuikensomlaag")},
          {70, Send("ekster2achterhavikaan")}, {145, Stop()}, {248, Send("tweeeksters")},
          {322, PlayFrom("sperwermetekster")}, {323, Stop()},
      }},
      // The scene's own timeline: the treetop after the hawk, the flight home, the girl's garden.
      {"Level8MC", {
          {1, Stop()}, {2, Send("havikroep")}, {50, Send("katmauw5")}, {70, Send("havikroep")},
          {76, Send("geredkuikenvisible")}, {118, Send("katgevallen")}, {119, Stop()},
          {148, Send("zon")}, {149, Send("zoom_in")}, {343, Send("meisje_verbaasd")},
          {412, Send("meisje_lacht")}, {612, Send("laatstetuin")}, {613, Stop()},
          {613, Send("zoom_out")}, {620, Stop()},
      }},
      {"zittendejongeekster_11", {
          {18, Stop()}, {19, Send("jongeekster2")}, {33, StopAt("jongeeksterdoetniks")},
      }},
  };
  // clang-format on
  for (auto& group : {SwayingParts(), PeckingChicks()}) {
    // Elements of a braced list are const, so the entries are copied, not moved: twelve swaying
    // parts, then five chicks, behind the literal ones.
    classes.insert(classes.end(), group.begin(), group.end());
  }
  // Every call builds a new list that belongs to the caller.
  return classes;
}

}  // namespace game
