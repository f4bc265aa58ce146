/*
 * Builds the tables that tie the living room's clips to scripts: each entry names a clip class and
 * lists frames with what runs there. Stop holds a clip, PlayFrom loops it, and Send raises a named
 * event that Level6 answers with the handlers it registers in each step. The names are thus a
 * contract with level6.cpp, and a changed spelling on one side leaves the other waiting.
 * Level6Code takes the main list, with the Sphynx's clips joined on, while the kitten's popup has
 * a list of its own for the shared package.
 */
#include <ctime>

#include "game/levelLogic/base/level6/level6.h"
#include "game/lf.h"
#include "game/run.h"
#include "stage/display/clip.h"

namespace game {
namespace {

// The clock's hands tell the time of the device, to the minute.
stage::FrameScript SetToTheMinute() {
  return {[](Clip& hand) {
    // The hand's clip sends itself from frame 2 back to frame 1, where this script sits, so the
    // time is read afresh on every pass and no timer is needed.
    const std::tm now = theStage().platform().clock().LocalTime();
    // A full turn of 360 degrees over 60 minutes makes 6 degrees a minute: at 45 minutes past, the
    // hand stands at 270. Seconds are left out, so it moves in steps of one minute.
    hand.SetRotation(6.0 * now.tm_min);
  }};
}

stage::FrameScript SetToTheHour() {
  return {[](Clip& hand) {
    const std::tm now = theStage().platform().clock().LocalTime();
    // An hour is 30 degrees and each minute adds half a degree, so the hand creeps between the
    // numbers. tm_hour runs from 0 to 23, so afternoon angles pass a full turn: 15:30 gives 450 +
    // 15 = 465, which looks the same as 105.
    hand.SetRotation(30.0 * now.tm_hour + now.tm_min / 2.0);
  }};
}

}  // namespace

// Most clips stop at frame 1 and wait there until the level starts them with PlayFrom(2), just
// past that stop. Events also chain clips together: the key's shelf sends kattenbak_stuift_sleutel
// at frame 11, and its handler starts the small dust cloud and only then begins to listen for
// sleutel_zichtbaar, which brings up the key. Moving a Send to another frame therefore shifts the
// moment at which the next clip, sound or click comes into play.
std::vector<ClipClass> Level6ClipClasses() {
  // clang-format off
  std::vector<ClipClass> classes = {
      {"Zeph_79", {
          {27, Stop()},
          {41, Send("Zeph_heeft_dorst")}, {72, Stop()},
          {92, Stop()},
          {249, Send("Sphynx_ziet_Zeph")}, {323, Send("Zeph_ziet_deur")}, {395, Send("kat_grom")},
          {450, Stop()},
          {477, Send("vrouw_ziet_Zeph")}, {515, Send("pianist_ziet_Zeph")},
          {564, Send("Zeph_geeft_highfive")}, {603, Send("deur_verder_open")}, {656, Stop()},
      }},
      {"vrouw_17", {{1, Stop()}, {29, Send("boek_gevallen")}, {37, Stop()}}},
      {"sleutelaanplankje_3", {{1, Stop()}, {11, Send("kattenbak_stuift_sleutel")}, {13, Stop()}}},
      {"stofwolk_kattenbak_92", {{1, Stop()}, {16, Send("sleutel_zichtbaar")}, {109, Stop()}}},
      {"kastdeur_5", {{1, Stop()}, {14, Send("ansichtkaart_weg")}, {19, Stop()}}},
      {"ekster_in_stolp_10", {{1, Stop()}, {14, Send("stolp_kapot")}, {19, Stop()}}},
      {"slingerklok_14", {{1, Send("geluid_tik")}, {9, Send("geluid_tak")}}},
      {"grote_wijzer_7", {{1, SetToTheMinute()}, {2, PlayFrom(1)}}},
      {"kleine_wijzer_8", {{1, SetToTheHour()}, {2, PlayFrom(1)}}},
      {"pianist_in_woonkamer_95", {
          {1, Stop()}, {15, Stop()}, {16, Stop()},
          {54, Send("traplopen")}, {130, Send("kat_schreeuw")}, {153, Send("geraas")},
          {187, Send("klok_stil")}, {217, Send("klikgeluid")}, {280, Send("kat_mauw")},
          {344, Stop()},
          {390, Send("hey3")}, {420, Send("Sulvane")}, {584, Stop()},
      }},
  };
  // clang-format on
  for (ClipClass& sphynx : SphynxClipClasses()) classes.push_back(std::move(sphynx));
  // The list that SphynxClipClasses() returns is a temporary that lives until the loop ends, so
  // its entries can be moved out instead of copied.
  return classes;
}

// Kept apart from the level's own list because Level6SecretCode registers it under another
// package. The name is the one KittenComes passes to OpenSecretPopup, so the two must stay the
// same.
std::vector<ClipClass> Level6SecretClipClasses() {
  return {{"popupkitten", {{16, Send("Kitten_miauw")}}}};
}

}  // namespace game
