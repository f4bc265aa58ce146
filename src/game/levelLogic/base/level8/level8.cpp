#include "game/levelLogic/base/level8/level8.h"

#include "game/tools/callback_event.h"
#include "game/tools/textfield_handler.h"

namespace game {
namespace {

// Frames of the cat in the tree, the magpies and the bat's roof tile that the hotspots wait for.
constexpr int kCatBehindTrunk = 70;
constexpr int kMagpieOnBranch = 73;
constexpr int kNestMagpieSitting = 1;
constexpr int kNestMagpieOnGuard = 55;
constexpr int kTileLoose = 184;

// Frames of the girl in the window close-up.
constexpr int kGirlAtMirror = 35;
constexpr int kDiaryInView = 41;
constexpr int kGirlAtOpenWindow = 66;
constexpr int kKeyInView = 111;
constexpr int kBranchInReach = 120;
constexpr int kGirlsEndState = 151;
constexpr int kDiaryOpenedState = 15;

// Frames of the nest and of the girl's room.
constexpr int kNestWithoutRing = 2;
constexpr int kNestAfterAttack = 3;
constexpr int kRoomBranchTaken = 3;
constexpr int kRoomRingBack = 4;

// What a closed close-up clip stands on.
constexpr int kUntouched = 1;

// Lightning flashes over the sky on these events of the cat and the magpie.
constexpr const char* kLightnings[] = {"bliksem1", "bliksem2"};

}  // namespace

PackageCode Level8Code() {
  return {"levelLogic.base.Level8", SceneClassOf<Level8>(), Level8ClipClasses()};
}

Level8::Level8() : CustomFunctions("Level8MC") {}

void Level8::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("katzietekster", katzietekster);
  field("dagboekgezien", dagboekgezien);
  field("takgevonden", takgevonden);
  field("kuikenKlik", kuikenKlik);
  field("kuikenPuzzelGehaald", kuikenPuzzelGehaald);
}

void Level8::Start() {
  CustomFunctions::Start();
  PlayMusic("Wind"_sound);
  SetMusicVolume(0.3);
  ringsleep->Hide();
  taksleep->Hide();
  ArmSounds();
  SetStep(1);
}

void Level8::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmTheStormTree();
  if (number == 2) ArmTheBranchAndTheRing();
  if (number == 3) ArmTheAttack();
  if (number == 4) ArmTheChicks();
  if (number == 5) ArmTheHawk();
  if (number == 6) ArmHome();
}

void Level8::RequestCameraWithoutScene(std::string_view name) {
  bus().MobileEvent.Execute(name, nullptr);
}

// The storm, the birds and the window rattle for the whole garden.
void Level8::ArmSounds() {
  PlaySoundOnEvent("eksterbang", "ekster"_sound);
  PlaySoundOnEvent("havikroep", "havik"_sound, 0.5);
  PlaySoundOnEvent("jongeekster", "eksterkuiken"_sound, 0.5);
  PlaySoundOnEvent("jongeekster2", "jongeekster"_sound, 0.5);
  PlaySoundOnEvent("dagboekslot", "dagboekslot"_sound);
  PlaySoundOnEvent("plantvaltom", "plantvaltom"_sound);
  PlaySoundOnEvent("katmauw", "katmauw2"_sound);
  PlaySoundOnEvent("katmauw5", "katmauw5"_sound);
  PlaySoundOnEvent("sperwer_valt_aan", "desperwerlang"_sound);
  OnEvent(
      "eksterroepkort",
      [this] {
        PlayRandomSound(
            {"eksterroepkort1"_sound, "eksterroepkort2"_sound, "eksterroepkort3"_sound});
      },
      kPermanent);
  // One rattle in four is silent.
  OnEvent(
      "haakjeraam",
      [this] {
        PlayRandomSound(
            {"raamhaakje1"_sound, "raamhaakje2"_sound, "raamhaakje3"_sound, "nosound"_sound});
      },
      kPermanent);
}

// Step 1: Zeph wants down, two magpies want him gone, and the girl next door has a diary.
void Level8::ArmTheStormTree() {
  d("STEP 1");
  // The cat and the first magpie play on from where they stand by themselves. Set playing again
  // here, they would run on behind a close-up and past their stops once it closes.
  ArmLightning();
  ArmWayDown();
  ArmRoofTile();
  ArmNestAsleep();
  ArmScolding();
  ArmWindow();
}

void Level8::ArmLightning() {
  for (const char* flash : kLightnings) {
    OnEvent(flash, [this, flash] { lucht->PlayFrom(flash); });
  }
}

// Between his tries the cat waits behind the trunk; the first try ends at the sight of the nest.
// The way down is armed at once, not when his first climb ends: a wait on that end would take over
// the stop of his frame 70, and a save taken meanwhile would lose it. Its check holds it back until
// he sits behind the trunk all the same.
void Level8::ArmWayDown() {
  OnClick(
      naarhuisknop, [this] { katinboom->PlayFrom("katnaarhuis"); }, kStays,
      AtFrame(katinboom, kCatBehindTrunk));
  OnEvent("katnaarhuistekst", [this] {
    CreateTextBubble({653, 660}, "Level8_jump", {.secondsToExist = 3});
  });
  OnEvent("katnaarhuistekst2", [this] {
    CreateTextBubble({653, 660}, "Level8_nest", {.secondsToExist = 3});
    katzietekster = true;
  });
}

// A loose tile on the roof hides a bat, and the bat is the garden's secret.
void Level8::ArmRoofTile() {
  OnClick(
      dakpanknop, [this] { dakpan->PlayFrom("dakpanvalt"); }, kOnce,
      InFrames(dakpan, 1, kTileLoose));
  OnEvent(
      "vleermuis", [this] { vleermuis->PlayFrom(2); }, kStays);
  OnReachedEndOfAnimation(vleermuis, [this] {
    OpenSecretOnClick(vleerkatknop, "popupvleerkat",
                      [this] { vleermuis->PlayFrom("vleermuiskruiptweg"); });
  });
}

// The nest close-up: the magpie sleeps on it, and the ring is woven in out of reach.
void Level8::ArmNestAsleep() {
  const auto armNest = [this](Popup& nestCloseUp) {
    const Child<Clip> ringBranch{&nestCloseUp, "tak_met_ring"};
    const Child<Clip> otherBranch{&nestCloseUp, "lossetak2"};
    const Child<Clip> magpie{&nestCloseUp, "eksteropnestcloseup"};
    OnClick(
        nestCloseUp.Get<Button>("lossetakknop"), [ringBranch] { ringBranch->PlayFrom(2); }, kStays,
        AtFrame(ringBranch, kUntouched));
    OnClick(
        nestCloseUp.Get<Button>("lossetakknop2"), [otherBranch] { otherBranch->PlayFrom(2); },
        kStays, AtFrame(otherBranch, kUntouched));
    OnClick(
        nestCloseUp.Get<Button>("eksteropnestknop"), [magpie] { magpie->PlayFrom(2); }, kStays,
        AtFrame(magpie, kUntouched));
    OnReachedEndOfAnimationLabel("eksterwakker", magpie, [this, &nestCloseUp, magpie] {
      OnClick(
          nestCloseUp.Get<Button>("eksteropnestknop"),
          [magpie] { magpie->PlayFrom("eksterroept"); }, kStays, AtFrame(magpie, 19));
    });
  };
  const auto settleNest = [this] {
    eksteropnest->PlayFrom(1);
    lucht->PlayFrom("bliksem3");
  };
  OpenPopupOnClick(closeupnestknop, "popupnest",
                   {.onOpen = armNest, .onClose = settleNest, .drawOutline = false});
}

// The first magpie scolds whoever comes near, and once the cat has seen it, he turns back.
void Level8::ArmScolding() {
  OnClick(
      eksterknop, [this] { eksterzoektenkijkt1->PlayFrom("eksterschrikt"); }, kStays,
      AtFrame(eksterinboom1, kMagpieOnBranch));
  OnEvent(
      "katgaatweer",
      [this] {
        if (!katzietekster) return;
        eksterinboom1->PlayFrom("eksterscheldt");
        OnSecondsPassed(0.5, [this] { katinboom->PlayFrom("katsluiptnaarachter"); });
      },
      kStays);
  OnEvent(
      "eksterscheldt", [this] { eksterinboom1->PlayFrom("eksterscheldt"); }, kStays);
}

// The girl in the window, her rat, her plant and the diary she keeps locked.
void Level8::ArmWindow() {
  OpenPopupOnClick(meisjeinspiegelknop, "popupraam",
                   {.onOpen = [this](Popup& window) { ArmWindowHotspots(window); }});
}

void Level8::ArmWindowHotspots(Popup& window) {
  const Child<Clip> girl{&window, "Ormalie"};
  const auto atMirror = InFrames(girl, 1, kGirlAtMirror);
  const auto atOpenWindow = AtFrame(girl, kGirlAtOpenWindow);
  const auto twirl = [&window] {
    window.Get<Clip>("Ormalie.Ormalievoorspiegel").PlayFrom(2);
    window.Get<Clip>("Ormalie.spiegelbeeld").PlayFrom(2);
  };
  OnClick(window.Get<Button>("Ormalievoorspiegelknop"), twirl, kStays, atMirror);
  OnClick(window.Get<Button>("spiegelknop"), twirl, kStays, atMirror);
  OnClick(
      window.Get<Button>("ratknop2"),
      [&window] {
        window.Get<Clip>("Ormalie.tamme_rat").PlayFrom("rat_kijkt_omhoog");
        window.Get<Clip>("Ormalie.tamme_rat2").PlayFrom("rat_kijkt_omhoog");
      },
      kStays, atMirror);
  OnClick(
      window.Get<Button>("raamopenknop"),
      [this, girl] {
        PlaySound("piepgeluidkort"_sound);
        girl->PlayFrom("raam_open");
        CanClosePopup(false);
      },
      kStays, atMirror);
  OnClick(
      window.Get<Button>("dagboekknop"),
      [this] {
        Popup& closedDiary = OpenPopup("popupdagboekdicht");
        CanClosePopup(true, &closedDiary);
        OnClosePopup(closedDiary, [this] { CanClosePopup(false); });
      },
      kStays, [girl] { return girl && girl->currentFrame() >= kDiaryInView; });
  OnClick(
      window.Get<Button>("Ormalieknop"),
      [this, girl] {
        PlaySound("piepgeluidkort"_sound);
        girl->PlayFrom("Ormalie_doet_raam_dicht");
        CanClosePopup(true);
      },
      kStays, atOpenWindow);
  OnEvent(
      "meisjeterug", [this] { GotoAndStop(kamer_meisje, 1); }, kStays);
  OnClick(
      window.Get<Button>("plantknop"),
      [&window] { window.Get<Clip>("Ormalie.plant.wiebelendeplant").PlayFrom("plantvaltbijnaom"); },
      kStays, [this, girl] { return girl && IsPlayingInLabel("raamopen", girl); });
  OnClick(
      window.Get<Button>("ratknop"),
      [girl] {
        girl->PlayFrom("rat_springt");
        girl->Get<Clip>("gezichtvanvoren").PlayFrom("Ormalie_kijkt_naar_rat");
      },
      kStays, atOpenWindow);
  OnClick(
      window.Get<Button>("takbuitenknop"),
      [&window] { window.Get<Clip>("Ormalie.takbuiten").PlayFrom(2); }, kStays,
      [girl] { return girl && girl->currentFrame() >= kBranchInReach; });
  ArmDiaryKey(window);
}

// The key under the fallen plant unlocks the little diary.
void Level8::ArmDiaryKey(Popup& window) {
  const Child<Clip> girl{&window, "Ormalie"};
  OnClick(
      window.Get<Button>("dagboeksleutelknop"),
      [this, &window] {
        window.Get<Clip>("dagboeksleutel").Hide();
        Clip& key = window.Get<Clip>("dagboeksleutelsleep");
        key.PlayFrom(2);
        Clip& diary = window.Get<Clip>("dagboekklein");
        OnDragTo(key, diary, [this, &window, &key, &diary] {
          RemoveClick(window.Get<Button>("dagboeksleutelknop"));
          diary.PlayFrom(2);
          key.Hide();
          OnReachedEndOfAnimationLabel("dagboekslotopen", diary, [this, &window, &diary] {
            OnClick(window.Get<Button>("dagboekknop"), [this, &window, &diary] {
              diary.PlayFrom("dagboek_open");
              OnReachedEndOfAnimationLabel("dagboek_open", diary,
                                           [this, &window] { ArmOpenDiary(window); });
            });
          });
        });
      },
      kStays, [girl] { return girl && girl->currentFrame() >= kKeyInView; });
}

// Reading the diary for the first time sends the girl to her room, and the garden on.
void Level8::ArmOpenDiary(Popup& window) {
  const auto read = [this, &window](Popup& diary) {
    if (!dagboekgezien) {
      GotoAndPlay(kamer_meisje, 2);
      RemoveClick(meisjeinspiegelknop);
      OnClosePopup(window, [this, &window] {
        CanClosePopup(true, &window);
        GotoNextStepNum();
      });
      dagboekgezien = true;
    }
    TextfieldHandler::BindKeysWithin(diary);  // her pages, in the player's language
    OpenTextPopupOnClick(diary.Get<Button>("vertaaldagboekknop1"), "diary_text_1");
    OpenTextPopupOnClick(diary.Get<Button>("vertaaldagboekknop2"), "diary_text_2");
    OnClosePopup(diary, [this, &window] { CanClosePopup(true, &window); });
  };
  OpenPopupOnClick(window.Get<Button>("dagboekknop"), "popupdagboekopen", {.onOpen = read});
}

// Step 2: with the diary read, a branch from the girl's window buys the nest magpie's favour.
void Level8::ArmTheBranchAndTheRing() {
  d("STEP 2");
  PlaySound("Boomlevelmuziek3"_sound, 1, Looping::kForever);
  FadeMusicTo(0.3, 3);
  lucht->PlayFrom("bliksem2");
  ArmWindowStill();
  ArmBranch();
}

// The window close-up stays as the girl left it.
void Level8::ArmWindowStill() {
  const auto still = [this](Popup& window) {
    for (const auto& child : window.children()) {
      if (dynamic_cast<Button*>(child.get())) child->Hide();
    }
    GotoAndStop(window.Get<Clip>("Ormalie"), kGirlsEndState);
    GotoAndStop(window.Get<Clip>("dagboekklein"), kDiaryOpenedState);
    window.Get<Clip>("dagboeksleutel").Hide();
    OpenPopupOnClick(
        window.Get<Button>("dagboekknop"), "popupdagboekopen", {.onOpen = [this](Popup& diary) {
          TextfieldHandler::BindKeysWithin(diary);
          OpenTextPopupOnClick(diary.Get<Button>("vertaaldagboekknop1"), "diary_text_1");
          OpenTextPopupOnClick(diary.Get<Button>("vertaaldagboekknop2"), "diary_text_2");
        }});
    const Child<Clip> outside{&window, "Ormalie.takbuiten"};
    if (takgevonden) {
      outside->Hide();
    } else {
      OnClick(
          window.Get<Button>("takbuitenknop"), [outside] { outside->PlayFrom(2); }, kStays,
          AtFrame(outside, 1));
    }
  };
  OpenPopupOnClick(meisjeinspiegelknop, "popupraam", {.onOpen = still, .drawOutline = false});
}

void Level8::ArmBranch() {
  OnClick(takknop, [this] {
    GotoAndStop(kamer_meisje, kRoomBranchTaken);
    taksleep->Show();
    takgevonden = true;
    OnDragTo(taksleep, nest, [this] {
      taksleep->Hide();
      eksterinboom2->PlayFrom(2);
      ArmNestWithBranch();
    });
  });
}

// Busy with her new branch, the nest magpie lets the ring go.
void Level8::ArmNestWithBranch() {
  const auto armNest = [this](Popup& nestCloseUp) {
    nestCloseUp.PlayFrom(2);
    OnClick(nestCloseUp.Get<Button>("eksteropnestknop"), [this, &nestCloseUp] {
      nestCloseUp.PlayFrom(3);
      CanClosePopup(false);
      GotoAndStop(eksterinboom2, kNestMagpieSitting);
    });
    OnReachedEndOfAnimation(nestCloseUp, [this, &nestCloseUp] {
      OnClick(nestCloseUp.Get<Button>("lossetakknop"), [this] { TakeRing(); });
    });
  };
  OpenPopupOnClick(closeupnestknop, "popupnest", {.onOpen = armNest, .drawOutline = false});
}

// The ring goes to the first magpie, who likes shiny things better than cats.
void Level8::TakeRing() {
  CanClosePopup(true);
  ClosePopup();
  ringsleep->Show();
  GotoAndStop(nest, kNestWithoutRing);
  eksteropnest->PlayFrom(1);
  RemoveClick(closeupnestknop);
  OnDragTo(ringsleep, eksterinboom1, [this] {
    RemoveEvent("katgaatweer");
    RemoveEvent("eksterscheldt");
    ringsleep->Hide();
    eksterinboom1->PlayFrom("eksterheeftring");
    OnReachedEndOfAnimationLabel("eksterheeftring", eksterinboom1, [this] { GotoNextStepNum(); });
  });
}

// Step 3: the cat's next try makes the first magpie drop the ring, and the nest magpie attacks.
void Level8::ArmTheAttack() {
  d("STEP 3");
  lucht->PlayFrom("bliksem1");
  OnEvent("katgaatweer", [this] {
    eksterinboom1->PlayFrom("eksterlaatringvallen");
    // The magpie lays the ring on her sill, in the branch's place, and she takes it back.
    OnReachedEndOfAnimationLabel("eksterlaatringvallen", eksterinboom1,
                                 [this] { GotoAndPlay(kamer_meisje, kRoomRingBack); });
    katinboom->PlayFrom("katsluiptnaarachter");
    eksteropnest->PlayFrom("ekster_alert");
    OnClick(
        closeupnestknop, [this] { eksterinboom2->PlayFrom("ekster2valtkataan"); }, kStays,
        AtFrame(eksterinboom2, kNestMagpieSitting));
  });
  OnEvent(
      "katgaatweer2",
      [this] {
        if (IsPlayingInLabel("ekster2opnest", eksterinboom2)) {
          eksterinboom2->PlayFrom("ekster2valtkataan");
        } else {
          katinboom->PlayFrom("katsluiptnaarachter");
        }
      },
      kStays);
  OnClick(
      eksterknop, [this] { eksterzoektenkijkt2->PlayFrom("eksterschrikt"); }, kStays,
      AtFrame(eksterinboom2, kNestMagpieOnGuard));
  OnEvent("nest", [this] {
    GotoAndStop(nest, kNestAfterAttack);
    GotoNextStepNum();
  });
}

}  // namespace game
