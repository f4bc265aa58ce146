#include "game/levelLogic/base/level6/level6.h"

#include "game/elements/text_bubble.h"
#include "game/run.h"
#include "game/tools/callback_event.h"

namespace game {
namespace {

// The lady reads on while her page clip is at this frame or earlier.
constexpr int kLastReadingFrame = 79;
// The key's picked-up look.
constexpr int kKeyInHand = 2;
// The cupboard door is shut at its first frame.
constexpr int kShut = 1;

// Tails of speech bubbles, by where the box lies.
constexpr int kStraightUp = 3;
constexpr double kAboveSaucer = 30;

}  // namespace

PackageCode Level6Code() {
  return {"levelLogic.base.Level6", SceneClassOf<Level6>(), Level6ClipClasses()};
}

// The kitten's popup is shared, for the menu's gallery shows it too.
PackageCode Level6SecretCode() { return {"fontsAndPopups", {}, Level6SecretClipClasses()}; }

void Level6::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("sleutelgevallen", sleutelgevallen);
  field("sleutelgevonden", sleutelgevonden);
  field("ansichtkaartgevallen", ansichtkaartgevallen);
  field("spiegelgevonden", spiegelgevonden);
  field("Sphynxoplamp", Sphynxoplamp);
  field("opekstergeklikt", opekstergeklikt);
}

void Level6::Start() {
  CustomFunctions::Start();
  kattenboek->Hide();
  sleutel_kastdeur->Hide();
  PlayMusic("Lorvin"_sound);
  SetStep(1);
}

void Level6::Update() { CustomFunctions::Update(); }

void Level6::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmTheArrival();
  if (number == 2) ArmTheChase();
  if (number == 3) ArmTheWayOut();
}

// Step 1: Zeph comes in for a drink, and finds the way to the garden shut.
void Level6::ArmTheArrival() {
  d("STEP 1");
  ArmArrivalSounds();
  ArmReading();
  ArmKeyAndCupboard();
  ArmDrink();
  ArmClosedDoor();
  ArmCatBook();
}

void Level6::ArmArrivalSounds() {
  PlaySoundOnEvent("Sphynx_miauw", "mauw_sphynx"_sound);
  PlaySoundOnEvent("kat_grom", "kat_grom"_sound);
  PlaySoundOnEvent("traplopen", "traplopen"_sound);
  PlaySoundOnEvent("geluid_tik", "tik"_sound, 0.7);
  PlaySoundOnEvent("geluid_tak", "tak"_sound, 0.7);
}

// Until Zeph is in, the lady only turns her pages.
void Level6::ArmReading() {
  OnClick(
      vrouwknop, [this] { lezende_vrouw->PlayFrom("vrouw_slaat_bladzijde_om"); }, kStays,
      [this] { return lezende_vrouw && lezende_vrouw->currentFrame() <= kLastReadingFrame; });
}

// The key drops off its shelf into the litter box, and from there it opens the cupboard.
void Level6::ArmKeyAndCupboard() {
  OnClick(
      sleutelaanplankknop, [this] { sleutelaanplankje->PlayFrom(2); }, kStays,
      AtFrame(sleutelaanplankje, 1));
  OnEvent(
      "kattenbak_stuift_sleutel",
      [this] {
        kleine_stofwolk_kattenbak->PlayFrom(2);
        if (sleutelgevallen) return;
        OnEvent("sleutel_zichtbaar", [this] { ShowKey(); });
        sleutelgevallen = true;
      },
      kPermanent);
}

void Level6::ShowKey() {
  sleutel_kastdeur->Show();
  sleutelgevonden = true;
  OnClick(
      sleutelsleepknop,
      [this] {
        GotoAndStop(sleutel_kastdeur, kKeyInHand);
        OnDragTo(sleutel_kastdeur, sleutelknop, [this] { OpenCupboard(); }, {&*ansichtkaartknop2});
      },
      kStays, AtFrame(kastdeur, kShut));
}

// Opening the door knocks off whatever still stands on top.
void Level6::OpenCupboard() {
  kastdeur->PlayFrom(2);
  OnEvent("ansichtkaart_weg", [this] {
    if (!ansichtkaartgevallen) ansichtkaart2->Hide();
  });
  PlaySound("piepgeluidkort"_sound);
  OnReachedEndOfAnimation(kastdeur, [this] {
    PlaySound("baltegenhout"_sound);
    OpenPopupOnClick(kastknop, "popupKast");
  });
}

// A saucer of milk, a lick of the lips, and on into the room.
void Level6::ArmDrink() {
  OnReachedEndOfAnimationLabel("Zeph_komt_naar_binnen", Zeph, [this] {
    PlaySound("piepgeluidkort"_sound);
    OnClick(
        ansichtkaartknop2,
        [this] {
          ansichtkaart2->PlayFrom(2);
          RemoveClick(ansichtkaartknop2);
          ansichtkaartgevallen = true;
        },
        kStays, AtFrame(kastdeur, kShut));
    OnClick(Zephknop, [this] {
      Zeph->PlayFrom("Zeph_gaat_drinken");
      OnEvent("Zeph_heeft_dorst", [this] {
        const Point saucer = schoteltjeknop->position();
        CreateTextBubble(saucer - Point{0, kAboveSaucer}, "Level6_thirsty", {.secondsToExist = 4});
      });
    });
  });
  OnReachedEndOfAnimationLabel("Zeph_gaat_drinken", Zeph, [this] {
    OnClick(schoteltjeknop, [this] { Zeph->PlayFrom("Zeph_likt_bek"); });
  });
  OnReachedEndOfAnimationLabel("Zeph_likt_bek", Zeph, [this] {
    OnClick(schoteltjeknop, [this] {
      Zeph->PlayFrom("Zeph_loopt_verder");
      CreateTextBubble({205, 600}, "Level6_stairs", {.secondsToExist = 3});
    });
  });
  OnEvent("Sphynx_ziet_Zeph", [this] { Sphynx->PlayFrom(2); });
}

// The garden door is shut, the house cat is not amused, and the lady puts down her book.
void Level6::ArmClosedDoor() {
  OnEvent("Zeph_ziet_deur", [this] {
    CreateTextBubble({870, 670}, "Level6_doorClosed", {.secondsToExist = 3});
    OnSecondsPassed(4.5, [this] {
      CreateTextBubble({770, 670}, "Level6_cat", {.secondsToExist = 1.5});
      RemoveClick(vrouwknop);
    });
  });
  OnReachedEndOfAnimationLabel("Zeph_loopt_verder", Zeph, [this] { vrouw->PlayFrom(2); });
}

void Level6::ArmCatBook() {
  OnEvent("boek_gevallen", [this] {
    kattenboek->Show();
    const auto offerText = [this](Popup& book) {
      OpenTextPopupOnClick(book.Get<Button>("knop"), "book_text");
    };
    OpenPopupOnClick(kattenboekknop, "popup_kattenboek", {.onOpen = offerText});
  });
  OnReachedEndOfAnimationLabel("vrouw_pakt_laser", vrouw, [this] { GotoNextStepNum(); });
}

// Step 3: Zeph comes out, thanks his rescuer, and the pianist sees him off.
void Level6::ArmTheWayOut() {
  d("STEP 3");
  RemoveAllClicksOnMC();
  RemoveAllEvents();
  ArmFinaleSounds();
  pianist->PlayFrom(2);
  hoofd_vrouw->PlayFrom("kijkt_naar_pianist");
  WithdrawDot();

  OnClick(Zephknop2, [this] { Zeph->PlayFrom("Zeph_komt_tevoorschijn"); });
  OnEvent("vrouw_ziet_Zeph", [this] { hoofd_vrouw->PlayFrom("vrouw_ziet_Zeph"); });
  OnEvent("pianist_ziet_Zeph", [this] { pianist->PlayFrom("pianist_ziet_Zeph"); });
  OnEvent("Zeph_geeft_highfive", [this] {
    Sphynx->PlayFrom("Sphynx_geeft_highfive");
    OnSecondsPassed(0.5, [this] {
      PlaySound("katbye2"_sound);
      CreateTextBubble({1030, 690}, "Level6_bye", {.secondsToExist = 1, .tailFrame = kStraightUp});
    });
  });
  OnEvent("deur_verder_open", [this] {
    deur->PlayFrom(6);
    OnSecondsPassed(2, [this] { pianist->PlayFrom("pianist_kamer_in"); });
    RequestCamera("level6_pianistEntersRoom");
  });
  OnEvent("klok_stil", [this] {
    RemoveEvent("geluid_tik");
    RemoveEvent("geluid_tak");
    RemoveClick(kattenboekknop);
    RemoveClick(kastknop);
    bus().MobileEvent.Execute("level6_reachedGarden", nullptr);
  });
  OnReachedEndOfAnimationLabel("Zeph_naar_buiten", pianist, [this] {
    OnClick(Zephknop3, [this] { pianist->PlayFrom("Zeph_naar_kat"); });
  });
  OnReachedEndOfAnimationLabel("Zeph_tuin_uit", pianist, [this] { CompletedLevel(); });
}

void Level6::ArmFinaleSounds() {
  PlaySoundOnEvent("traplopen", "traplopen"_sound);
  PlaySoundOnEvent("geraas", "geraas"_sound);
  PlaySoundOnEvent("kat_mauw", "katmauw"_sound);
  PlaySoundOnEvent("klikgeluid", "klikgeluid"_sound);
  PlaySoundOnEvent("Sulvane", "Sulvane"_sound);
  PlaySoundOnEvent("hey3", "hey3"_sound);
  PlaySoundOnEvent("geluid_tik", "tik"_sound);
  PlaySoundOnEvent("geluid_tak", "tak"_sound);
}

}  // namespace game
