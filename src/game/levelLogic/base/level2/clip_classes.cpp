/*
 * Gives the second level's clips their frame actions, which Level2Code passes on with the scene
 * class. Level2 starts a clip at a label or frame, and the events sent on the way drive sounds and
 * story. For example, kat2_18 sends eksternaarkrat at frame 276, and ArmWalk's handler then plays
 * eksterintovertuin from the label of that name.
 */
#include "game/levelLogic/base/level2/level2.h"
#include "game/lf.h"

namespace game {

// Several frames pair with constants in level2.cpp: eksterintovertuin_46 loops from 59 to 1, the
// range in which ArmSideShows lets a tap startle the magpie, and egel_2 stops at 261, where
// egelknop2 works. goudvis_8 returns from 370 to 1, so the fish can be tapped again. One run of
// gaas_13 sends knipgeluid four times, which is why its listener in ArmSounds is permanent.
std::vector<ClipClass> Level2ClipClasses() {
  // clang-format off
  return {
      {"kat2_18", {
          {1, Stop()}, {15, Send("geruis")}, {53, Stop()}, {127, Stop()},
          {250, Send("katBijHek")}, {276, Send("eksternaarkrat")}, {298, Send("katmauw")},
          {321, Stop()}, {358, Stop()},
          {366, Send("jasjevalt")}, {389, Send("geraas")}, {390, Send("geraas2")}, {421, Stop()},
      }},
      {"eksterintovertuin_46", {
          {59, PlayFrom(1)},
          {85, Send("eksterroep")}, {112, PlayFrom(1)},
          {118, Send("opendeurslotkort")}, {180, Send("kleineplons2")}, {186, Send("eksterroep")},
          {209, Stop()},
      }},
      {"egel_2", {
          {1, Stop()}, {2, Send("egelsnuift")}, {176, Stop()},
          {224, Send("egelsnuift")}, {261, Stop()},
          {262, Send("egelsnuift")}, {367, Stop()},
      }},
      {"goudvis_8", {
          {1, Stop()}, {76, Send("sleutelinvijver")}, {256, Stop()},
          {273, Send("kleineplons")}, {310, PlayFrom(1)},
          {370, StopAt(1)},
      }},
      {"deurklink_45", {{1, Stop()}, {39, Send("deurklinkvalt")}, {43, Stop()}}},
      {"sleutelgat_43", {{1, Stop()}, {2, Send("opendeurslot")}, {60, Stop()}}},
      {"fiets_5", {{1, Stop()}, {2, Stop()}, {17, Send("fietsvaltom")}, {18, Stop()}}},
      {"gaas_13", {
          {1, Stop()},
          {5, Send("knipgeluid")}, {12, Send("knipgeluid")}, {19, Send("knipgeluid")},
          {26, Send("knipgeluid")}, {30, Stop()},
      }},
      {"gebrokenruit_16", {{1, Stop()}, {2, Send("brekendraam")}, {9, Stop()}}},
      {"handle_92", {
          {1, Stop()}, {2, Send("piepgeluid")}, {8, Send("kraanopen")}, {28, Stop()},
          {29, Send("piepgeluid")}, {36, Send("kraandicht")}, {53, Stop()},
      }},
      {"popupkwast", {{1, Send("kwastgezien")}}},
      {"popupslotopen", {{1, Send("openlock")}}},
  };
  // clang-format on
}

}  // namespace game
