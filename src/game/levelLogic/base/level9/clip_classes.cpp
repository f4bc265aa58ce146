/*
 * Tables for the clips of this garden: at a given frame a clip stops, jumps to another frame or
 * label, or sends an event by name. The ducks' tables are worked out by one function from their
 * frame numbers, while the other clips have theirs written out in full. The steps in feeding.cpp,
 * level9.cpp and swim.cpp start the clips and answer the events, so an event name has to be
 * spelled the same on both sides. Level9Code hands the finished list on with the scene class.
 */
#include "game/levelLogic/base/level9/level9.h"
#include "game/lf.h"

namespace game {
namespace {

// The ducks share one timeline plan; only their frames differ.
struct DuckFrames {
  const char* symbol;
  // Has to equal the name of the same duck in feeding.cpp, where the handlers add the same
  // endings: witte_eend gives witte_eend_vooraan here and there.
  const char* name;  // of its events and labels
  // The first three mark the swim. From atFront until awayFromFront a thrown feed counts as a hit,
  // so the white duck can be fed from frame 33 up to 60. At backHome the other ducks may swim
  // again. An eatsAgain of 0 means a single bite.
  int atFront, awayFromFront, backHome, eats, eatsAgain, returns;
  // Both lead back to frame 1, where ArmDucks lets a duck be tapped: the white one gets there from
  // 81 after a swim and from 117 after a refusal.
  int swimEnds, refusalEnds;
};

ClipClass DuckClass(const DuckFrames& duck) {
  // A std::string, because two plain character pointers can't be joined with +.
  const std::string name = duck.name;
  // The rows don't follow the order of the frames. Frame 2 raises the flag that makes the other
  // ducks refuse, and backHome lowers it; without that second event each later tap would end in a
  // refusal.
  ClipClass clip_class{duck.symbol,
                       {
                           {1, Stop()},
                           {2, Send("een_eend_zwemt")},
                           {duck.atFront, Send(name + "_vooraan")},
                           {duck.awayFromFront, Send(name + "_niet_vooraan")},
                           {duck.backHome, Send("een_eend_zwemt_niet")},
                           {duck.swimEnds, StopAt(1)},
                           {duck.refusalEnds, StopAt(1)},
                           {duck.eats, Send("eend_eet")},
                           {duck.returns, PlayFrom(name + "_terug")},
                       }};
  // Just the spotted duck has a second bite: it sends eend_eet at 144 and again at 158, for two
  // munching sounds.
  if (duck.eatsAgain != 0) clip_class.rows.emplace_back(duck.eatsAgain, Send("eend_eet"));
  return clip_class;
}

}  // namespace

std::vector<ClipClass> Level9ClipClasses() {
  // clang-format off
  const DuckFrames ducks[] = {
      // symbol                           name                 front away home eat  eat2 return  stops
      {"witte_eend_wacht_op_voer_33",     "witte_eend",        33,   61,  62,  120, 0,   142,    81, 117},
      {"bruine_eend_wacht_op_voer_46",    "bruine_eend",       41,   70,  71,  150, 0,   170,    107, 146},
      {"zwarte_eend_wacht_op_voer_54",    "zwarte_eend",       41,   97,  98,  149, 0,   170,    123, 146},
      {"gevlekte_eend_wacht_op_voer_60",  "gevlekte_eend",     37,   84,  85,  144, 158, 172,    113, 139},
      {"mandarijneend_wacht_op_voer_41",  "mandarijneend",     37,   73,  74,  147, 0,   167,    107, 144},
  };
  // Some frames are also tested in level9.cpp and have to move together with the constants there:
  // 81 of the cat is kCatAtTheFence, and 90 of the fisherman is kFishermanHasCast. A bite jumps
  // from 114 back to 90, so he can be tapped again until the third one hooks the boot. Each throw
  // of the girl sends its hit event twice before the miss, which gives a duck two chances: white
  // bread at 121 and 132, missed at 139.
  std::vector<ClipClass> classes = {
      {"eenden_7", {
          {1, Stop()}, {2, Send("eenden_gekwaak")}, {41, Send("meisje_bij_raam")},
          {73, Send("raam_open")}, {130, PlayFrom(82)}, {131, PlayFrom("eenden_wachten")},
          {140, Send("eenden_gekwaak")}, {196, Send("visser_verstoord")}, {261, Stop()},
      }},
      {"katbijsloot_88", {
          {53, Stop()}, {69, Send("kikker_kwaakt")}, {81, Stop()}, {118, Stop()},
          {132, Send("eenden_weg")}, {165, Send("plons11")},
          {261, Stop()}, {279, Stop()}, {292, Stop()}, {395, Stop()},
          {448, Send("katmauw")}, {465, Send("plons13")}, {474, Send("Jaws")},
          {762, Send("tekst")}, {790, Send("kat_zwemt_naar_links")},
          {808, Send("meisje_bij_raam")}, {844, Send("kat_zwemt_niet_naar_links")},
          {845, Send("kat_zwemt_naar_voren")}, {978, Send("kat_zwemt_niet_naar_voren")},
          {979, Send("kat_zwemt_naar_rechts")}, {1018, Send("raam_open2")},
          {1112, Send("kat_naar_overkant")}, {1338, Send("kat_zwemt_niet_naar_rechts")},
          {1339, Send("kat_zwemt_naar_achteren")}, {1486, Send("kat_zwemt_niet_meer")},
          {1506, PlayFrom("kat_en_snoek")}, {1508, Send("plons12")}, {1521, Send("plons8")},
          {1550, Send("kat_kijkt_naar_snoek")}, {1583, Send("meisje_naar_buiten")},
          {1596, Stop()}, {1700, Send("ijsvogel")}, {1769, Stop()},
      }},
      {"meisjeinwoonboot_84", {
          {1, Stop()}, {8, Stop()}, {12, Send("piepgeluid")}, {17, Stop()}, {104, Stop()},
          {121, Send("wit_brood")}, {132, Send("wit_brood")}, {139, Send("wit_brood_gemist")},
          {244, Stop()},
          {260, Send("bruin_brood")}, {275, Send("bruin_brood")}, {287, Send("bruin_brood_gemist")},
          {396, Stop()},
          {413, Send("zwart_brood")}, {428, Send("zwart_brood")}, {437, Send("zwart_brood_gemist")},
          {517, Stop()},
          {534, Send("mandarijn")}, {543, Send("mandarijn")}, {555, Send("mandarijn_gemist")},
          {643, Stop()},
          {659, Send("havermout")}, {672, Send("havermout")}, {684, Send("havermout_gemist")},
          {691, Send("voer_gegooid")}, {696, PlayFrom(17)},
          {702, Send("tweede_ronde")}, {707, PlayFrom(17)},
          {709, Stop()}, {731, Stop()}, {746, Send("piepgeluid")}, {782, Stop()},
      }},
      {"meisje_en_kat_72", {
          {1, Stop()}, {67, Send("meisje_pakt_kat")}, {222, Stop()},
          {485, PlayFrom("kat_gaat_springen")}, {537, Send("hond_ziet_kat")}, {541, Stop()},
          {578, Send("hond_volgt_kat")}, {658, Send("einde_level")},
      }},
      {"visserzit_157", {
          {1, Stop()}, {40, StopAt(1)}, {66, Stop()}, {76, Send("heelkleineplons")}, {90, Stop()},
          {114, StopAt(90)}, {123, Send("plons12")}, {129, Send("laars_bij_Zeph")},
          {195, Send("laars_valt_bij_Zeph")}, {246, PlayFrom("visser_kijkt")}, {299, Stop()},
          {313, StopAt(1)},
      }},
      {"ijsvogeltje_146", {
          {1, Stop()}, {41, Send("ijsvogel_op_tak")}, {244, PlayFrom("ijsvogel_op_tak")},
          {252, Send("ijsvogel_roept")},
      }},
      {"zwemmende_kat_langzaam_115", {{1, Stop()}, {15, Send("weer_langzaam")}}},
      {"zwemmendekatnaarvoren_121", {{1, Stop()}, {13, Send("weer_langzaam")}}},
      {"zwemmendekatnaarachteren_134", {{1, Stop()}, {15, Send("weer_langzaam")}}},
      {"lopendkleinmeisje_73", {{1, Send("voet_op_hout")}, {6, Send("voet_op_hout")}}},
      {"lopendkleinmeisjemetkat_76", {{4, Send("voet_op_hout")}, {8, Send("voet_op_hout")}}},
      {"waterplons_111", {{2, Send("plons11")}, {15, Stop()}}},
  };
  // clang-format on
  for (const DuckFrames& duck : ducks) classes.push_back(DuckClass(duck));
  return classes;
}

}  // namespace game
