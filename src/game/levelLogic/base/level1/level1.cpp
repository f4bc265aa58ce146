#include "game/levelLogic/base/level1/level1.h"

#include "game/elements/text_bubble.h"

namespace game {
namespace {

// Frames that the hotspots wait for.
constexpr int kMagpieOnBalcony = 1;
constexpr int kMagpieOnRim = 118;
constexpr int kMagpieOnBush = 237;
constexpr int kMagpieBackOnRim = 281;
constexpr int kCatLooksAtLady = 637;

// Frames of the stone.
constexpr int kStoneKnockedLoose = 2;
constexpr int kStonePickedUp = 3;

// Tails of speech bubbles, by where the box lies.
constexpr int kFarUpLeft = 7;
constexpr int kFarUpRight = 9;
constexpr double kClearOfStone = 50;

}  // namespace

PackageCode Level1Code() {
  return {"levelLogic.base.Level1", SceneClassOf<Level1>(), Level1ClipClasses()};
}

void Level1::Start() {
  CustomFunctions::Start();
  PlayMusic("Level3Tamselgedimd"_sound);
  padje->Hide();
  SetStep(1);
}

void Level1::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmTheHunt();
  if (number == 2) ArmTheAttack();
  if (number == 3) ArmTheArrest();
}

void Level1::PlayOnEvent(const char* event, const Child<Clip>& clip) {
  OnEvent(event, [event, clip] { clip->PlayFrom(event); });
}

// Step 1: the cat follows the magpie, which will not settle in the basin while the fountain plays.
void Level1::ArmTheHunt() {
  d("STEP 1");
  ArmSounds();
  ArmFrights();
  ArmFence();
  ArmLaptop();
  ArmHideAndSeek();
  ArmChase();
  ArmMower();
  ArmStone();
  ArmSecret();
  ArmMagpiesReturn();
}

void Level1::ArmSounds() {
  PlaySound("fontein2"_sound, 0.3, Looping::kForever);
  PlaySoundOnEvent("schuifdeur1", "schuifdeur1"_sound);
  PlaySoundOnEvent("schuifdeur2", "schuifdeur2"_sound);
  PlaySoundOnEvent("vogelpoep", "vogelpoep"_sound);
  PlaySoundOnEvent("eksterroept", "ekster"_sound, 0.5);
  PlaySoundOnEvent("katmauw", "katmauw2"_sound);
  PlaySoundOnEvent("grasmaaier_tegen_steen", "steen2"_sound);
  const auto chatter = [this] {
    PlayRandomSound({"eksterroepkort1"_sound, "eksterroepkort2"_sound, "eksterroepkort3"_sound});
  };
  OnEvent("eksterroepkort", chatter, kPermanent);
}

// Wherever the magpie perches, a tap makes it jump.
void Level1::ArmFrights() {
  const auto frighten = [this] { eksterzoektenkijkt->PlayFrom("eksterschrikt"); };
  OnClick(eksterknop1, frighten, kStays, AtFrame(ekster1, kMagpieOnBalcony));
  OnClick(eksterknop2, frighten, kStays, AtFrame(ekster1, kMagpieOnRim));
  OnClick(eksterknop3, frighten, kStays, AtFrame(ekster1, kMagpieOnBush));
  OnClick(katmauwknop, frighten, kStays, AtFrame(ekster1, kMagpieBackOnRim));
}

// The cat strolls in along the fence and waits to be tapped down.
void Level1::ArmFence() {
  OnEvent("katBijSchutting",
          [this] { bubble_ = CreateTextBubble(katvanschuttingknop->position(), "Level1_Fence"); });
  OnReachedEndOfAnimationLabel("katkomteerstetuinin", kat1, [this] {
    RemoveTextBubble(bubble_);
    bubble_ = CreateTextBubbleOnObject(katvanschuttingknop, "Level1_firstClick",
                                       {.tailFrame = kFarUpRight});
    OnClick(katvanschuttingknop, [this] {
      kat1->PlayFrom("katvanschutting");
      RemoveTextBubble(bubble_);
      RequestCamera("level1_katvanschutting");
    });
  });
}

// A cat on her lawn sends the lady straight to her laptop, to write a complaint.
void Level1::ArmLaptop() {
  PlayOnEvent("damenaarlaptop", wandelendedame2);
  OnReachedEndOfAnimationLabel("damenaarlaptop", wandelendedame2, [this] {
    const auto offerText = [this](Popup& letter) {
      OpenTextPopupOnClick(letter.Get<Button>("emailknop"), "email_text");
    };
    OpenPopupOnClick(laptopknop, "popupklaagbrief", {.onOpen = offerText});
  });
}

// The cat hides behind a pillar half his width.
void Level1::ArmHideAndSeek() {
  OnReachedEndOfAnimationLabel("katvanschutting", kat1, [this] {
    SetHint(heenenweerknop);
    OnClick(heenenweerknop, [this] {
      kat1->PlayFrom("katnaarzuiltje");
      OnEvent("katBijZuiltje", [this] {
        CreateTextBubble({650, 508}, "Level1_hideAndSeek", {.secondsToExist = 4});
        SaveGame();
      });
    });
  });
}

// The magpie comes down to the pedestal; when the cat rushes it, it moves on to the little bush.
void Level1::ArmChase() {
  OnEvent("ekstervliegtvanbalkon", [this] { ekster1->PlayFrom(2); });
  OnEvent("eksterlandtopsokkel", [this] {
    SetHint(naarlinksvansokkelknop);
    kat1->PlayFrom("katvoorsokkel2");
    RequestCamera("level1_eksterlandtopsokkel");
  });
  OnClick(
      naarlinksvansokkelknop, [this] { kat1->PlayFrom("katnaarlinksvansokkel"); }, kOnce,
      [this] { return IsPlayingInLabel("katvoorsokkel2", kat1); });
  PlayOnEvent("ekstervliegtnaarstruikje", ekster1);
  OnEvent("eksterlandtopstruikje", [this] { kat1->PlayFrom("katlinksvansokkel"); });
}

// The mower comes back and runs aground on a stone, until a tap frees it.
void Level1::ArmMower() {
  OnReachedEndOfAnimationLabel("ekstervliegtnaarstruikje", ekster1,
                               [this] { grasmaaierinnettetuin->PlayFrom("grasmaaierkomtterug"); });
  OnReachedEndOfAnimationLabel("grasmaaier_bij_steen", grasmaaierinnettetuin, [this] {
    SetHint(steenknop);
    steen_in_gras->StopAt(kStoneKnockedLoose);
    bubble_ = CreateTextBubbleOnObject(steenknop, "Level1_tutClick", {.tailFrame = kFarUpLeft});
    bubble_->Extra(kClearOfStone);
    OnClick(steenknop, [this] {
      grasmaaierinnettetuin->PlayFrom("grasmaaier_weer_verder");
      RemoveTextBubble(bubble_);
    });
  });
}

// With the mower gone, the stone is there for the taking.
void Level1::ArmStone() {
  OnEvent("steen_vrij", [this] {
    SetHint(steenknop);
    bubble_ = CreateTextBubble(steenknop->position() + Point{0, 40}, "Level1_tutDrag",
                               {.tailFrame = kFarUpLeft});
    bubble_->Extra(kClearOfStone);
    OnClick(steenknop, [this] { PickUpStone(); });
  });
}

void Level1::PickUpStone() {
  padje->Show();
  steen_in_gras->StopAt(kStonePickedUp);
  RemoveTextBubble(bubble_);
  CreateTextBubble({657, 412}, "Level1_tutDragStone",
                   {.secondsToExist = 3, .tailFrame = kFarUpLeft});
  OnDragTo(steen_in_gras, steenplek, [this] { PlugFountain(); });
}

// The stone stops the spout on the pillar, and the mower sets off for the magpie's bush.
void Level1::PlugFountain() {
  SaveGame();
  zuiltje->PlayFrom("steen_op_zuiltje");
  PlaySound("steen"_sound);
  StopSound("fontein2"_sound);
  OnSecondsPassed(1, [this] {
    grasmaaierinnettetuin->PlayFrom("grasmaaier_weer_verder3");
    PlayOnEvent("ekstervliegtnaarsokkel", ekster1);
  });
}

// Under the stone ran a toad's little path.
void Level1::ArmSecret() {
  OnEvent("padje",
          [this] { OpenSecretOnClick(steenknop, "popuppadje", [this] { padje->PlayFrom(2); }); });
}

// Bumped off its bush, the magpie settles in the quiet basin, and the cat slips behind it.
void Level1::ArmMagpiesReturn() {
  PlayOnEvent("ekster_draait_zich_om", ekster1);
  OnEvent("ekstervliegtnaarsokkel2", [this] { ekster1->PlayFrom("ekstervliegtnaarsokkel"); });
  PlayOnEvent("katgeheelachtersokkel", kat1);
  OnEvent("eksterlandtopsokkelinhetmidden", [this] {
    wandelendedame2->PlayFrom("damekijktuitraam");
    PlayMusic("sluipendekat4"_sound);
  });
  OnReachedEndOfAnimationLabel("katgeheelachtersokkel", kat1, [this] { GotoNextStepNum(); });
}

// Step 2: the cat catches the magpie, briefly, and the lady sees it all.
void Level1::ArmTheAttack() {
  d("STEP 2");
  SetHint(naarlinksvansokkelknop);
  OnClick(naarlinksvansokkelknop, [this] { kat1->PlayFrom("katklaarvoordeaanval"); });
  OnReachedEndOfAnimationLabel("katklaarvoordeaanval", kat1, [this] {
    SetHint(katspringtnaareksterknop);
    OnClick(katspringtnaareksterknop, [this] { Pounce(); });
  });
  OnEvent("ekstergepakt", [this] {
    ekster1->Hide();
    PlaySound("ekster"_sound, 0.5);
  });
  OnEvent("eksterontsnapt", [this] {
    takesdoorn->PlayFrom(2);
    wandelendedame2->PlayFrom("damekijktverschrikt");
  });
  OnEvent("damenaarbuiten", [this] { SendLadyOutside(); });
  OnReachedEndOfAnimationLabel("damenaarbuiten", wandelendedame2, [this] { GotoNextStepNum(); });
}

void Level1::Pounce() {
  kat1->PlayFrom("katspringtnaarekster");
  LockInteraction();
  RemoveClick(katmauwknop);
}

void Level1::SendLadyOutside() {
  wandelendedame2->PlayFrom("damenaarbuiten");
  FadeMusicTo(0);
  OnSecondsPassed(1.5, [this] {
    PlayMusic("Level3Tamselgedimd"_sound);
    FadeMusicTo(1);
  });
}

// Step 3: one meow, and the lady carries him off.
void Level1::ArmTheArrest() {
  d("STEP 3");
  UnlockInteraction();
  kat1->PlayFrom("katkijktnaardame");
  RemoveClick(laptopknop);
  OnReachedEndOfAnimationLabel("katkijktnaardame", kat1, [this] {
    SetHint(katmauwknop);
    OnClick(
        katmauwknop, [this] { kat1->PlayFrom("katmauw"); }, kOnce, AtFrame(kat1, kCatLooksAtLady));
  });
  OnReachedEndOfAnimationLabel("katmauw", kat1,
                               [this] { wandelendedame2->PlayFrom("damepaktkatop"); });
  OnEvent("damepaktkatop", [this] {
    GotoAndStop(kat1, "katweg");
    zuiltje->Hide();  // the lady's clip has its own, which she can pass behind
  });
  OnReachedEndOfAnimationLabel("damepaktkatop", wandelendedame2, [this] { CompletedLevel(); });
}

}  // namespace game
