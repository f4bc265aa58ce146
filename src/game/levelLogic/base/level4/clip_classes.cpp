/*
 * Ties frames of the bird garden's clips to what happens when playback gets there: halt, jump to a
 * frame or label, or send a named event. Level4Code packs the table with the scene class, and the
 * handlers armed in level4.cpp answer the events, often by starting another clip, so both sides
 * must spell them alike. Frame numbers are shared as well: the cat's stop at 188 is the frame that
 * kCatCrouchesByTree makes the hotspots wait for.
 */
#include "game/levelLogic/base/level4/level4.h"
#include "game/lf.h"

namespace game {

// The stop on frame 1 parks a bird such as the blackbird until BirdComes plays it from 2. Loops
// return past the one-time events: the great tit sends pindanetjebeweegt at 48, which counts the
// feeding, then circles from 66 back to 49. The thrush goes from 418 to 121, so tikgeluid at 157,
// 170 and 184 repeats while slak_weg at 99 does not. In the cat's clip wormweg has to precede
// wormweg2, since the first hides the worm and the second brings it back if uneaten.
std::vector<ClipClass> Level4ClipClasses() {
  // clang-format off
  return {
      {"kat4_17", {
          {97, Stop()},
          {110, Send("appel_zichtbaar")}, {125, Send("vrouwkijktnaarkat")},
          {151, Send("ekstervliegtweg")}, {188, Stop()},
          {261, Send("vrouwarmenomhoog")}, {289, PlayFrom("katachterboom")},
          {437, Send("vrouwtjezietkat2")}, {472, Send("wormweg")}, {476, Send("wormweg2")},
          {493, Send("geruis")}, {531, Send("tekst_haag_te_dicht")},
          {684, Send("Zeph_naar_sloot")}, {690, Stop()},
          {733, PlayFrom("katachterboom")},
      }},
      {"oudevrouwvogeltuin_12", {
          {25, PlayFrom(1)}, {51, Send("hey2")},
          {384, PlayFrom("vrouwtjezwenkt")}, {419, Stop()},
          {435, Send("hey2")}, {436, Send("sperwerknopweg")}, {437, Send("sperwervliegtweg")},
          {452, Stop()}, {460, PlayFrom("vrouwdoetniks")},
      }},
      {"sperwer_51", {
          {1, Stop()},
          {16, Send("sperwer1")}, {17, Send("vogelvleugels2")}, {27, Send("sperwer2")},
          {40, Send("sperwer3")}, {53, Send("sperwer4")}, {91, Send("sperwer5")},
          {104, Send("sperwer6")}, {116, Send("sperwer7")}, {141, Send("sperwer8")},
          {153, Send("sperwer9")}, {177, Send("sperwer10")}, {191, Send("sperwer11")},
          {258, Send("sperwer12")}, {290, Send("sperwer13")}, {331, Send("sperwer14")},
          {365, Send("sperwer15")}, {429, Stop()},
          {518, Send("sperwer16")}, {542, Stop()},
      }},
      {"duif_44", {
          {1, Stop()}, {76, Send("raamkanopen")}, {199, Send("opazietiets")},
          {268, PlayFrom("duifpikt")}, {280, Stop()},
      }},
      {"merel2_31", {
          {1, Stop()}, {88, Send("opazietiets")}, {140, PlayFrom("merelpikt")},
      }},
      {"roodborst2_33", {
          {1, Stop()}, {35, Send("opazietiets")}, {245, PlayFrom("roodborstterug")}, {264, Stop()},
      }},
      {"putter_64", {
          {1, Stop()}, {43, Send("opazietiets")}, {162, PlayFrom(51)}, {182, Stop()},
      }},
      {"zanglijster_2", {
          {1, Stop()}, {44, Send("opazietiets")}, {99, Send("slak_weg")},
          {157, Send("tikgeluid")}, {170, Send("tikgeluid")}, {184, Send("tikgeluid")},
          {418, PlayFrom(121)}, {433, Stop()},
      }},
      {"pimpelmeesje_39", {
          {1, Stop()}, {37, Send("opazietiets")}, {143, PlayFrom("meesbaddert")}, {159, Stop()},
      }},
      {"koolmees_13", {
          {1, Stop()}, {47, Send("opazietiets")}, {48, Send("pindanetjebeweegt")},
          {66, PlayFrom(49)}, {82, Stop()},
      }},
      {"vliegendehop_68", {
          {1, Stop()}, {82, Send("hopmetworm")}, {83, Stop()}, {153, Stop()},
      }},
      {"zittendehop_70", {
          {109, Send("hopmetkuif")}, {110, Stop()},
      }},
      {"gieter_36", {
          {1, Stop()}, {14, Send("gieter")}, {56, Stop()},
      }},
      {"deksel_47", {
          {1, Stop()}, {22, Send("vuilnisbak")}, {23, Stop()},
      }},
      {"eksterzoektenkijkt_10", {
          {50, PlayFrom(1)}, {57, Send("eksterroepkort")},
      }},
  };
  // clang-format on
}

}  // namespace game
