/*
 * Ties the level's animations to its script: the table maps a clip class name to frame numbers and
 * the action to run on reaching them. Level1Code hands it over together with the scene class. A
 * Stop holds a clip until Level1 plays it on from another label, and a Send raises an event that
 * Level1 answers by registering a handler under the same string.
 */
#include "game/levelLogic/base/level1/level1.h"
#include "game/lf.h"

namespace game {

// Frames must stay in step with the constants in level1.cpp: ekster1_38 stops at 118 and 237,
// where eksterknop2 and eksterknop3 take a tap, and kat1_43 stops at 637, where step 3 accepts
// katmauwknop. A frame may be listed twice, as 243 is for two events. The mower sends
// ekstervliegtnaarsokkel at five frames, but Level1 listens for it only from one second after
// PlugFountain.
std::vector<ClipClass> Level1ClipClasses() {
  // clang-format off
  return {
      {"ekster1_38", {
          {1, Stop()},
          {99, Send("eksterlandtopsokkel")}, {118, Stop()},
          {198, Send("eksterlandtopstruikje")}, {237, Stop()},
          {238, Stop()},
          {239, Send("katgeheelachtersokkel")}, {287, Send("eksterlandtopsokkelinhetmidden")},
          {317, Stop()},
      }},
      {"eksterzoektenkijkt_39", {
          {50, PlayFrom(1)},
          {57, Send("eksterroepkort")},
      }},
      {"grasmaaierinnettetuin_4", {
          {99, Send("ekstervliegtnaarsokkel")}, {122, Send("ekstervliegtnaarsokkel")},
          {143, Send("ekstervliegtnaarsokkel")}, {169, Send("ekstervliegtnaarsokkel")},
          {223, Send("ekstervliegtnaarsokkel")}, {224, Stop()},
          {287, Send("grasmaaier_tegen_steen")}, {312, Stop()},
          {353, Send("steen_vrij")}, {428, Stop()},
          {430, Send("padje")}, {477, Send("ekster_draait_zich_om")},
          {517, Send("ekstervliegtnaarsokkel2")}, {681, Stop()},
      }},
      {"kat1_43", {
          {129, Send("katBijSchutting")}, {190, Stop()},
          {207, Send("damenaarlaptop")}, {208, Stop()},
          {243, Send("ekstervliegtvanbalkon")}, {243, Send("katBijZuiltje")}, {284, Stop()},
          {285, Stop()},
          {308, Stop()}, {308, Send("ekstervliegtnaarstruikje")},
          {323, Stop()},
          {407, Send("katkomttevoorschijn")}, {421, Stop()},
          {524, Stop()},
          {539, Send("ekstergepakt")}, {562, Send("eksterroept")}, {575, Send("vogelpoep")},
          {576, Send("eksterontsnapt")}, {630, Stop()}, {630, Send("damenaarbuiten")},
          {637, Stop()},
          {640, Send("katmauw")}, {678, Stop()},
          {679, Stop()},
      }},
      {"wandelendedame2_18", {
          {76, Send("blaadjeweg")}, {108, Send("schuifdeur1")}, {134, Send("schuifdeur2")},
          {160, Stop()},
          {210, Stop()},
          {211, Stop()},
          {212, Stop()},
          {270, Send("schuifdeur2")}, {310, Send("schuifdeur1")}, {345, Stop()},
          {355, Send("damepaktkatop")}, {528, Stop()},
      }},
  };
  // clang-format on
}

}  // namespace game
