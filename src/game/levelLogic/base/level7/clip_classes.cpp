/*
 * Builds the frame tables for this level's clips and for its close-ups. The rows cut long
 * timelines into sections: a Stop holds a clip until other code moves it on, a PlayFrom sends it
 * back to a resting loop, and a Send tells the level what has just happened. The close-ups in
 * close_ups.cpp lean on these frames, as they start their popups at frame 2 or rest them on a
 * given frame. A shift in the frames here must therefore be matched there.
 */
#include "game/levelLogic/base/level7/level7.h"
#include "game/lf.h"

namespace game {
namespace {

// The man stops looking about, and turns to wherever the pointer is.
stage::FrameScript StopAndFaceThePointer() {
  // The script captures nothing and works on the clip it is handed, so it keeps no state from one
  // run to the next. It is used at frame 25 of ventinhemd_58.
  return {[](Clip& man) {
    // Frame 25 has no Stop row of its own, so without this call the clip would play on towards the
    // stop at 37.
    man.Stop();
    FaceThePointer(man);
  }};
}

// Where the dog's whine ends, it stands panting again.
constexpr int kEndOfWhine = 190;
// Back in its bag, the rat stays there.
constexpr int kRatHome = 470;

}  // namespace

// In hondje2_71, the PlayFrom("hondjeinhetmidden") rows close off sections: without the one at
// 354, the dog would run straight on into the bark at 355. That same word is also an event, sent
// at frame 25, so label and event are separate uses. The fuse box rests at frames 1 and 3: a click
// plays it from 1 through "uit" at 2 to the stop at 3, and the next click goes on to "aan" at 4.
// Frame 3 must match kSwitchOff, where OpenFuseSwitch puts the popup if the light is already out.
// A solved jigsaw opens at frame 2 again.
std::vector<ClipClass> Level7ClipClasses() {
  // clang-format off
  return {
      {"hondje2_71", {
          {1, Stop()}, {10, Send("hondjegromt3")},
          {25, Stop()}, {25, Send("hondjeinhetmidden")}, {26, Send("hijgendehondstopt")},
          {146, Send("hondjeterug")},
          {147, PlayFrom("hondjeinhetmidden")}, {147, Send("hijgendehondstopt")},
          {148, Send("hijgendehondstopt")},
          {312, Send("zoon")}, {326, Send("hondjeterug")}, {327, Send("hijgendehondstopt")},
          {354, PlayFrom("hondjeinhetmidden")}, {354, Send("hijgendehondstopt")},
          {355, Send("hondblaf2")}, {384, Send("papierverscheurd")},
          {447, PlayFrom("hondjeinhetmidden")},
          {576, Send("hondjeterug")}, {577, PlayFrom("hondjeinhetmidden")},
          {605, Send("ratkruiptweg")}, {769, Send("hondjeterug")},
          {770, PlayFrom("hondjeinhetmidden")}, {770, Send("ratkomtweertevoorschijn")},
          {771, Stop()}, {772, Send("hijgendehondstopt")}, {773, Send("grommendehond")},
          {802, PlayFrom("hondjeinhetmidden")},
          {854, Send("jankgeluid2")},
          {872, Stop()}, {891, Stop()}, {996, Stop()},
      }},
      {"hondjesta_74", {
          {2, Send("hijgendehond")}, {16, Send("hijgendehondstopt")},
          {58, Send("hijgendehond")}, {105, Send("hijgendehondstopt")},
          {146, PlayFrom(1)},
          {kEndOfWhine, PlayFrom(1)},
      }},
      {"hondje_75", {{1, Send("hijgendehond")}, {6, Send("hijgendehondstopt")}}},
      {"hondjewachtoppost_82", {{1, Send("hijgendehondstopt")}, {2, Send("grommendehond")}}},
      {"ruikendehond_76", {{1, Send("hijgendehondstopt")}, {13, Send("hondruikt")}}},
      {"blaffendehond_78", {{4, Send("hondblaf1")}}},
      {"kat6_32", {
          {81, Send("hondjegromt")}, {159, Stop()},
          {174, Stop()}, {174, Send("katbijdakgoot")},
      }},
      {"ventinhemd_58", {
          {1, Stop()}, {14, PlayFrom(1)}, {25, StopAndFaceThePointer()}, {37, Stop()},
          {77, PlayFrom(1)}, {333, PlayFrom("mankijktnaarbeneden")},
          {340, Stop()}, {340, Send("man_is_weg")},
      }},
      {"bierdrinkendeman_59", {
          {12, Send("mandrinkt")}, {168, Send("bierspuug")},
          {189, Send("warmbier")}, {241, Send("vallendbiertje")},
      }},
      {"vallendbiertje_49", {{1, Stop()}, {8, Send("fleskapot")}, {42, Stop()}}},
      {"zoon_45", {
          {1, Stop()}, {3, Send("piependedeur")}, {10, Send("doodshoofdvlinder")},
          {26, Send("chillfenk")}, {44, Send("hijgendehondstopt")}, {45, Send("jankgeluid")},
          {61, Send("baltegenhout")}, {61, PlayFrom(1)},
      }},
      {"brievenbus_39", {
          {1, Stop()}, {5, Send("wijkkrantjebezorgd")}, {20, Send("hondnaarbinnen")},
          {31, Stop()}, {36, Send("grommendehond2")}, {49, Stop()}, {53, Stop()},
      }},
      {"vuilniszak_46", {
          {207, PlayFrom(1)}, {209, Send("rippinvuilniszak")}, {283, Stop()},
          {286, Send("piependerat")}, {327, Send("hondjekijktom")}, {371, Stop()},
          {378, Stop()}, {381, Send("piependerat")}, {422, Stop()},
          {kRatHome, Stop()},
      }},
      {"zonwering_51", {
          {1, Stop()}, {2, Send("zonweringschuiftopen")},
          {90, Send("zonwering_tegen_goot")}, {92, Send("zonwering_tegen_goot2")}, {99, Stop()},
          {198, Send("zonweringgevallen")}, {202, Send("geraas5")}, {208, Send("hondbangvoorkat")},
          {289, Stop()}, {292, Send("onweer")}, {323, Send("vrouwkijktweertv")},
          {350, Send("ratrentweerterug")}, {466, Send("hondjekijktomdehoek")}, {562, Stop()},
      }},
      {"doodshoofdvlinder_94", {
          {1, Stop()}, {2, Send("vlinder_ontsnapt")}, {44, Stop()}, {81, Stop()},
      }},
      {"fadeenweer_97", {{1, Stop()}, {148, Send("onweer2")}, {157, Stop()}}},
      {"rok2_37", {{1, Stop()}, {12, Stop()}}},
      // The close-ups.
      {"popupkluisje", {{1, Stop()}, {2, Send("piependekluisdeur")}, {4, Stop()}, {5, Stop()}}},
      {"popuppuzzel", {{1, Stop()}, {2, Stop()}, {2, Send("puzzelopgelost")}}},
      {"popupstoppenkast", {{1, Stop()}, {2, Send("uit")}, {3, Stop()}, {4, Send("aan")}}},
  };
  // clang-format on
}

}  // namespace game
