#include <string>

#include "game/controllers/graphics_controller.h"
#include "game/controllers/save_controller.h"
#include "game/elements/credits_roll_popup.h"
#include "game/levelLogic/base/level8/level8.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"

namespace game {
namespace {

constexpr int kChicks = 5;

// Frames of the nest in the tree.
constexpr int kNestHawkComing = 4;
constexpr int kNestChicksDucked = 5;
constexpr int kNestChickSaved = 6;

constexpr int kChickOnBranchLastWobble = 63;
constexpr int kChickPressedFlat = 77;
constexpr int kRescuedChickInTreetop = 2;

// A chick stands up on frame 1; played from frame 5 it comes up again.
constexpr int kChickUp = 1;
constexpr int kChickComesUp = 5;

std::string Numbered(const char* name, int chick) { return name + std::to_string(chick); }
std::string DuckLabel(int chick) { return "kuiken" + std::to_string(chick) + "omlaag"; }

// The digit after the name's stem.
int ChickNumber(const std::string& name, std::string_view stem) {
  return name[name.find(stem) + stem.size()] - '0';
}

}  // namespace

// Step 4: the nest opens, and its five chicks must duck, the biggest first.
void Level8::ArmTheChicks() {
  d("STEP 4");
  lucht->PlayFrom("bliksem3");
  const auto open = [this](Popup& nestCloseUp) {
    RequestCamera("level8_birdsPopupOpen");
    if (kuikenPuzzelGehaald) {
      LineUpChicks(nestCloseUp);
    } else {
      ArmDuckingPuzzle(nestCloseUp);
    }
  };
  OpenPopupOnClick(
      closeupnestknop, "popupnest2",
      {.onOpen = open, .onClose = [this] { kuikenKlik = 5; }, .drawOutline = settings().MOBILE});
}

void Level8::ArmDuckingPuzzle(Popup& nestCloseUp) {
  for (int chick = 1; chick <= kChicks; ++chick) {
    const Child<Clip> clip{&nestCloseUp, Numbered("kuiken", chick)};
    OnClick(
        nestCloseUp.Get<Button>(Numbered("kuikenknop", chick)),
        [this, &nestCloseUp](DisplayObject& hotspot) {
          const int number = ChickNumber(hotspot.name(), "kuikenknop");
          GotoAndPlay(nestCloseUp.Get<Clip>(Numbered("kuiken", number)));
        },
        kStays, [this, clip] { return clip && !IsPlaying(clip); });
    OnReachedEndOfAnimationLabel(
        DuckLabel(chick), clip,
        [this, &nestCloseUp](Clip& ducked) {
          ChickDucked(nestCloseUp, ChickNumber(ducked.name(), "kuiken"));
        },
        kPermanent);
  }
}

// In turn, the chicks below it may come up again and the count goes on; out of turn, it starts
// over with this one left down.
void Level8::ChickDucked(Popup& nestCloseUp, int chick) {
  const bool inTurn = chick >= kuikenKlik;
  for (int other = 1; other <= kChicks; ++other) {
    if (other == chick || (inTurn && other > chick)) continue;
    Clip& clip = nestCloseUp.Get<Clip>(Numbered("kuiken", other));
    if (clip.currentFrame() != kChickUp) clip.PlayFrom(kChickComesUp);
  }
  kuikenKlik = inTurn ? chick - 1 : 5;
  if (kuikenKlik != 0) return;
  for (int other = 1; other <= kChicks; ++other) {
    RemoveClick(nestCloseUp.Get<Button>(Numbered("kuikenknop", other)));
  }
  kuikenPuzzelGehaald = true;
  LineUpChicks(nestCloseUp);
}

void Level8::LineUpChicks(Popup& nestCloseUp) {
  nestCloseUp.PlayFrom(2);
  OnReachedEndOfAnimationLabel("pikorde", nestCloseUp,
                               [this, &nestCloseUp] { ArmPeckingChain(nestCloseUp); });
}

// Each chick, tapped, pecks the next one down the order, until the fifth flies off the nest.
void Level8::ArmPeckingChain(Popup& nestCloseUp) {
  const auto chick = [&nestCloseUp](int number) {
    return Child<Clip>{&nestCloseUp, Numbered("bewegendkuiken", number) + "omhoog"};
  };
  const auto pecker = [&nestCloseUp](int number) -> Button& {
    return nestCloseUp.Get<Button>(Numbered("kuikenpiktknop", number));
  };
  OnClick(pecker(1), [chick] { chick(1)->PlayFrom("ekster1pikt"); });
  for (int pecked = 2; pecked < kChicks; ++pecked) {
    OnEvent(Numbered("ekster", pecked - 1) + "pikt",
            [chick, pecked] { chick(pecked)->PlayFrom(Numbered("ekster", pecked) + "gepikt"); });
    OnReachedEndOfAnimationLabel(Numbered("ekster", pecked) + "gepikt", chick(pecked),
                                 [this, chick, pecker, pecked] {
                                   OnClick(pecker(pecked), [chick, pecked] {
                                     chick(pecked)->PlayFrom(Numbered("ekster", pecked) + "pikt");
                                   });
                                 });
  }
  OnEvent("ekster4pikt", [chick] { chick(5)->PlayFrom("ekster5gepikt"); });
  OnReachedEndOfAnimationLabel("ekster5gepikt", chick(5), [this, chick, pecker] {
    OnClick(pecker(5), [this, chick] {
      chick(5)->PlayFrom("ekster5vliegtweg");
      RequestCamera("level8_birdsSolved");
      CanClosePopup(false);
    });
  });
  OnEvent("eksteruitnest", [this] { GotoNextStepNum(); });
}

// Step 5: a chick strays onto a branch, a hawk comes for it, and Zeph gets his one chance.
void Level8::ArmTheHawk() {
  d("STEP 5");
  ClosePopup();
  RemoveClick(meisjeinspiegelknop);
  GotoAndStop(nest, kNestHawkComing);
  kuikenoptak->PlayFrom(2);
  RemoveClick(closeupnestknop);
  RemoveClick(dakpanknop);
  RemoveClick(naarhuisknop);
  GotoAndStop(katinboom, "katdoetniks");
  eksterinboom2->PlayFrom("ekster2doetniks");
  RemoveEvent("katgaatweer");
  RemoveEvent("katgaatweer2");
  ArmChickOnBranch();
  ArmHawksAttack();
  ArmLeap();
  ArmHawkDriven();
  ArmTreetop();
}

// The chick's peep brings the hawk.
void Level8::ArmChickOnBranch() {
  OnClick(
      kuikenoptakknop,
      [this] {
        kuikenoptak->PlayFrom("kuiken_piept");
        FadeSoundTo("Boomlevelmuziek3"_sound, 0, 5);
        OnSecondsPassed(4, [this] {
          sperwerenekster->PlayFrom(2);
          StopSound("Boomlevelmuziek3"_sound);
          LockInteraction();
          RemoveClick(kuikenoptakknop);
          RemoveClick(eksterknop);
        });
      },
      kOnce, InFrames(kuikenoptak, 1, kChickOnBranchLastWobble));
}

// The chicks duck, the magpies fight it off, and it circles behind the tree for another go.
void Level8::ArmHawksAttack() {
  OnEvent("kuikensomlaag", [this] {
    GotoAndStop(nest, kNestChicksDucked);
    PlaySound("alarmkreetekster"_sound, 0.5);
    kuikenoptak->PlayFrom(kChickPressedFlat);
  });
  OnEvent("ekster2achterhavikaan", [this] { eksterinboom2->PlayFrom("ekster2achterhavikaan"); });
  OnReachedEndOfAnimationLabel("eksterweg", sperwerenekster, [this] {
    havikachterboom->PlayFrom(2);
    OnReachedEndOfAnimation(havikachterboom, [this] {
      sperwerenekster->PlayFrom("sperwereneksterterug");
      GotoAndStop(katinboom, "katzietkans");
    });
  });
}

// With both magpies on the hawk, Zeph can make his leap.
void Level8::ArmLeap() {
  OnEvent("tweeeksters", [this] {
    PlaySound("tweeeksters"_sound);
    UnlockInteraction();
    CreateTextBubble({681, 646}, "Level8_chance", {.secondsToExist = 3});
    OnClick(naarhuisknop, [this] {
      katinboom->PlayFrom("kattwijfelt");
      OnSecondsPassed(1, [this] {
        SaveGame();
        OnClick(katvalthavikaanknop, [this] {
          katinboom->PlayFrom("katvalthavikaan");
          LockInteraction();
          RequestCameraWithoutScene("level8_katvalthavikaan");
        });
      });
    });
  });
}

// The hawk is gone; the chick is safe, and Zeph has landed in the treetop.
void Level8::ArmHawkDriven() {
  OnEvent("ekstersweg", [this] {
    StopSound("tweeeksters"_sound);
    eksterinboom1->PlayFrom("ekster1uitbeeld");
    eksterinboom2->PlayFrom("ekster2uitbeeld");
    sperwerenekster->Hide();
    PlaySound("desperwermiddel"_sound);
  });
  OnEvent("havikweg", [this] { GotoAndPlay(*this); });
  OnEvent("geredkuikenvisible", [this] {
    GotoAndStop(boomtopmetkuiken, kRescuedChickInTreetop);
    GotoAndStop(nest2, kNestChickSaved);
  });
  OnEvent("katgevallen", [this] {
    boomtopmetkat->PlayFrom(2);
    lucht->PlayFrom("bliksem1");
  });
}

// Stuck at the very top, the cat thinks of his lives, until the rescued chick calls the magpies.
void Level8::ArmTreetop() {
  OnEvent("katinboomtop", [this] {
    UnlockInteraction();
    OpenPopupOnClick(closeupnestknop2, "popupkatinboomtop",
                     {.onOpen = [this](Popup& treetop) { ArmTreetopCloseUp(treetop); }});
    SaveGame();
  });
}

// Its timers may outlast the close-up, so they hold it loosely.
void Level8::ArmTreetopCloseUp(Popup& treetop) {
  const Weak<Popup> closeUp = stage::RefTo(treetop);
  PlaySound("onweer1"_sound);
  CanClosePopup(false);
  OnSecondsPassed(1, [this] {
    CreateTextBubble({650, 280}, "Level8_thinkBubble_ends_alt", {.secondsToExist = 3});
  });
  OnSecondsPassed(4.5, [this] {
    CreateTextBubble({650, 280}, "Level8_thinkBubble_nineLifes_alt", {.secondsToExist = 4});
  });
  OnSecondsPassed(9, [this, closeUp] {
    if (const Ref<Popup> shown = closeUp.lock()) shown->PlayFrom(2);
    OnSecondsPassed(2, [this] {
      CreateTextBubble({650, 280}, "Level8_thinkBubble_save", {.secondsToExist = 4});
    });
  });
  OnReachedEndOfAnimationLabel("eksterkuiken", treetop, [this, closeUp] {
    if (const Ref<Popup> shown = closeUp.lock()) ArmYoungMagpie(*shown);
  });
}

// The rescued chick calls its parents, who come and lift Zeph out of the tree.
void Level8::ArmYoungMagpie(Popup& treetop) {
  const Weak<Popup> closeUp = stage::RefTo(treetop);
  OnClick(treetop.Get<Button>("jongeeksterknop"), [this, &treetop, closeUp] {
    treetop.Get<Clip>("zittendejongeekster").PlayFrom("jongeeksterroept");
    FadeMusicTo(0, 10);
    OnSecondsPassed(4, [this, closeUp] {
      const Ref<Popup> shown = closeUp.lock();
      if (!shown) return;
      shown->PlayFrom(59);
      OnReachedEndOfAnimationLabel("ekstersenbrindo", *shown, [this] {
        ClosePopup();
        SetSaving(false);
        GotoNextStepNum();
      });
    });
  });
}

// Step 6: the magpies carry Zeph home over every garden he crossed, into the sun.
void Level8::ArmHome() {
  d("STEP 6");
  GotoAndPlay(*this);
  OnEvent("zoom_in", [this] { FollowObject(ekstersdragenkat, 1.5); });
  OnEvent("zoom_out", [this] {
    UnfollowObject();
    RequestCameraWithoutScene("level8_naarMeisje");
  });
  lucht->PlayFrom("luchtklaartop");
  OnEvent("zon", [this] {
    zon->PlayFrom(2);
    PlaySound("slotmuziek"_sound);
  });
  ArmTheGirl();
}

// She has cried for him all the while.
void Level8::ArmTheGirl() {
  OnEvent("meisjezietkat", [this] { huilendmeisje1->PlayFrom("meisjezietkat"); });
  OnEvent("meisjepaktkat", [this] { katkomtthuis->Hide(); });
  OnEvent("meisjekijktnaarzeph", [this] { RequestCamera("level8_zoomMeisje"); });
  OnEvent("slot", [this] { OnSecondsPassed(2, [this] { RollCredits(); }); });
  OnEvent("kat_zegt_gedag", [this] {
    katzegtgedag->PlayFrom(2);
    bus().CatBye.Execute();
  });
  OnEvent("kat_mauwt_gedag", [this] {
    PlaySound("katbye2"_sound);
    RequestCameraWithoutScene("level8_katbye");
  });
}

// The girl pets him through the credits and takes him in as the last screen opens.
void Level8::RollCredits() {
  SaveController::ClearLevelSave();
  pauseBehindPopup = false;
  layers().ui->SetVisible(false);
  OpenPopup(CreditsRollPopup::Class(), {.onClose = [this] {
              OnSecondsPassed(0.5, [this] {
                huilendmeisje1->PlayFrom("meisje_naar_binnen");
                OnEvent("meisje_bijna_binnen", [this] {
                  layers().ui->SetVisible(true);
                  OpenPopup(Main::GetCreditsOutroPopup(),
                            {.drawOutline = false, .fromMouse = false});
                });
              });
            }});
}

}  // namespace game
