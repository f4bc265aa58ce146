#include "game/levelLogic/base/level3/level3.h"

#include "game/clip_values.h"

namespace game {
namespace {

// Frames at which the actors wait for a tap.
constexpr int kCatPeeksOutOfBox = 177;
constexpr int kCatAsleepInBox = 298;
constexpr int kCatBehindBox = 397;
constexpr int kMagpieOnGutter = 1;
constexpr int kMagpieInTree = 43;
constexpr int kMagpieOnTrampoline = 164;
constexpr int kHelicopterOnGround = 1;
constexpr int kHelicopterGrounded = 134;  // the last frame of its empty batteries
constexpr int kWomanSweepsUpTo = 38;
constexpr int kBranchStill = 1;
constexpr int kBallStuckUpTo = 10;
constexpr int kBallAtBoxKick = 142;
constexpr int kBallBackAtBoy = 248;
constexpr int kGirlAtTop = 2;  // from the bottom she climbs up again

// How late in a jump a tap still sends the boy higher at once.
constexpr int kTapWindow = 6;
constexpr double kFramesPerSkippedFrame = 1.5;

// The ball slows down after this many misses, to give the player a wider window.
constexpr int kMissesBeforeSlowBall = 3;
constexpr double kSlowBall = 0.5;

constexpr double kBubbleDelay = 1;
constexpr double kBubbleLife = 3;
constexpr double kClearOfBox = 20;
constexpr double kNap = 7;
constexpr double kWomanTurnsAfter = 0.5;
constexpr double kMagpieLaughsAfter = 0.5;

}  // namespace

PackageCode Level3Code() {
  return {"levelLogic.base.Level3", SceneClassOf<Level3>(), Level3ClipClasses()};
}

void Level3::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("takbewogen", takbewogen);
  field("balgemist", balgemist);
  field("balvoorvoetenmeisje", balvoorvoetenmeisje);
  field("raak", raak);
  field("eksterteruggevlogen", eksterteruggevlogen);
  field("volgendesprong", volgendesprong);
  field("meisjezagkat", meisjezagkat);
  field("omazietbal", omazietbal);
  field("omakijktop", omakijktop);
  field("balvoortrampoline", balvoortrampoline);
  field("balvoorjochie", balvoorjochie);
}

void Level3::Start() {
  CustomFunctions::Start();
  PlayMusic("Level1Tamselgedimd"_sound);
  ArmSounds();
  SetStep(1);
}

void Level3::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmPlayground();
  if (number == 2) ArmDowndraught();
  if (number == 3) ArmJumpDown();
  if (number == 4) ArmKickAtBox();
  if (number == 5) ArmGirlsKick();
  if (number == 6) ArmBatteries();
  if (number == 7) ArmCatsJump();
  if (number == 8) ArmOffToBirdGarden();
}

void Level3::PlayOnEvent(const char* event, const Child<Clip>& clip, Repeat repeat) {
  OnEvent(
      event, [event, clip] { clip->PlayFrom(event); }, repeat);
}

void Level3::ArmSounds() {
  PlaySoundOnEvent("trampoline", "trampoline"_sound);
  PlaySoundOnEvent("crash", "crash"_sound);
  PlaySoundOnEvent("stuiterendebal", "stuiterendebal"_sound);
  PlaySoundOnEvent("voetbaltrap", "voetbaltrap"_sound);
  PlaySoundOnEvent("kraakgeluid", "kraakgeluid"_sound);
  PlaySoundOnEvent("glijbaangeluid", "glijbaangeluid"_sound);
  PlaySoundOnEvent("stuiterendebalzacht", "stuiterendebalzacht"_sound);
  PlaySoundOnEvent("regenpijp", "regenpijp"_sound);
  PlaySoundOnEvent("kleineplons", "kleineplons"_sound);
  PlaySoundOnEvent("plons", "plonsmeteenden"_sound, 0.2);
  PlaySoundOnEvent("lachendmeisje1", "kinderlach"_sound);
  PlaySoundOnEvent("klap", "klap"_sound);
  PlaySoundOnEvent("klap2", "klap2"_sound);
  PlaySoundOnEvent("klap3", "klap3"_sound);
  PlaySoundOnEvent("klap4", "klap4"_sound);
  PlaySoundOnEvent("hark", "hark2"_sound);
  PlaySoundOnEvent("circusdrumskorter", "circusdrumskorter"_sound);
  PlaySoundOnEvent("bounce2", "bounce2"_sound);
  PlaySoundOnEvent("baltegenhout", "baltegenhout"_sound);
  StopSoundOnEvent("helicopterstopt", "helicoptervliegt"_sound);
  StopSoundOnEvent("helicopterstopt2", "helicopterlang"_sound);
  const auto chatter = [this] {
    PlayRandomSound({"eksterroepkort1"_sound, "eksterroepkort2"_sound, "eksterroepkort3"_sound});
  };
  OnEvent("eksterroepkort", chatter, kPermanent);
  // Half the time she laughs on her way up the slide.
  OnEvent(
      "meisjelacht",
      [this] {
        PlayRandomSound({"lachendmeisje5"_sound, "nosound"_sound});
      },
      kPermanent);
}

// Step 1: a playground in full swing, with a football stuck in the gutter of the shed.
void Level3::ArmPlayground() {
  d("STEP 1");
  ArmSlide();
  ArmNap();
  ArmFrights();
  ArmBranch();
  ArmSecret();
  ArmHelicopterFlight();
  ArmWoman();
  ArmTrampoline();
  ArmMagpieFlights();
  ArmStuckBall();
}

// The girl on the slide spots the cat; from then on a tap sends her up, and down again.
void Level3::ArmSlide() {
  OnEvent("katbijmeisje", [this] {
    glijbaan->PlayFrom("meisjezietkat");
    OnReachedEndOfAnimation(*glijbaan, [this] {
      OnClick(
          glijbaanknop, [this] { glijbaan->Play(); }, kStays,
          [this] { return !IsPlaying(*glijbaan); });
    });
  });
}

// If it fits, he sits; and once he fits, he sleeps, whoever wakes him.
void Level3::ArmNap() {
  OnReachedEndOfAnimationLabel("kattuinin", *kat, [this] {
    kat->PlayFrom("katspringtindoos");
    OnSecondsPassed(kBubbleDelay, [this] {
      CreateTextBubbleOnObjectExtra(katindoosknop, kClearOfBox, "Level3_box",
                                    {.secondsToExist = kBubbleLife});
    });
  });
  OnReachedEndOfAnimationLabel("katspringtindoos", *kat, [this] {
    OnClick(
        katindoosknop, [this] { kat->PlayFrom("katpastindoos"); }, kStays,
        AtFrame(kat, kCatPeeksOutOfBox));
  });
  OnReachedEndOfAnimationLabel("katpastindoos", *kat, [this] {
    OnClick(
        katindoosknop,
        [this] {
          GotoAndStop(*kat, "katwakker");
          OnSecondsPassed(kNap, [this] { kat->PlayFrom("katslaaptindoos"); });
        },
        kStays, AtFrame(kat, kCatAsleepInBox));
  });
}

// Wherever the magpie sits, a tap gives it a fright; in the tree, its squawk turns the woman.
void Level3::ArmFrights() {
  const auto frighten = [this] { eksterzoektenkijkt->PlayFrom("eksterschrikt"); };
  OnClick(eksteraanklikknop, frighten, kStays, AtFrame(eksterinkindertuin, kMagpieOnGutter));
  OnClick(
      eksterknop2,
      [this, frighten] {
        frighten();
        OnSecondsPassed(kWomanTurnsAfter, [this] {
          if (IsPlayingInLabel("vrouwveegt", *oudevrouw)) {
            oudevrouw->PlayFrom("vrouwkijktnaareksterinboom");
          }
        });
      },
      kStays, AtFrame(eksterinkindertuin, kMagpieInTree));
}

// The third shake of the branch drops the firefly.
void Level3::ArmBranch() {
  OnClick(
      takknop, [this] { tak->Play(); }, kStays, AtFrame(tak, kBranchStill));
  OnEvent(
      "vuurvliegjevalt",
      [this] {
        if (++takbewogen == 3) vuurvliegje->PlayFrom(2);
      },
      kPermanent);
}

// Where the firefly lands, it is the garden's secret; afterwards it flies off.
void Level3::ArmSecret() {
  OnReachedEndOfAnimation(*vuurvliegje, [this] {
    OpenSecretOnClick(vuurvliegjeknop, "popupvuurvliegje",
                      [this] { vuurvliegje->PlayFrom("vuurvliegje_weg"); });
  });
}

// The small boy's helicopter takes a turn round the shed and comes down again.
void Level3::ArmHelicopterFlight() {
  OnClick(
      heliknop,
      [this] {
        PlaySound("helicoptervliegt"_sound);
        helicopter->Play();
      },
      kStays, AtFrame(helicopter, kHelicopterOnGround));
}

// A tap makes the old woman sweep faster; the magpie draws her eyes wherever it goes.
void Level3::ArmWoman() {
  OnClick(
      harkgeluidknop, [this] { oudevrouw->PlayFrom("vrouwveegtsnel"); }, kStays,
      InFrames(oudevrouw, 1, kWomanSweepsUpTo));
}

// The boy bounces higher with each well-timed tap; at the top he makes the woman look up, and
// frightens the magpie out of the tree.
void Level3::ArmTrampoline() {
  hoogte_ = 0;
  OnClick(
      springknop, [this] { Bounce(); }, kStays);
  OnEvent(
      "hoogst",
      [this] {
        oudevrouw->PlayFrom("vrouwkijktomhoog");
        if (IsPlayingInLabel("eksterinboom", *eksterinkindertuin)) {
          eksterinkindertuin->PlayFrom("ekstervliegtterug");
          ++eksterteruggevlogen;
        }
      },
      kPermanent);
}

// The woman's eyes follow the magpie back to the gutter, and the helicopter chases it off there.
void Level3::ArmMagpieFlights() {
  PlayOnEvent("vrouwvolgtekster", oudevrouw, kPermanent);
  OnEvent(
      "helicopterbijekster",
      [this] {
        if (IsPlayingInLabel("eksteropdakgoot", *eksterinkindertuin)) {
          eksterinkindertuin->PlayFrom("ekstervliegtweg");
        }
      },
      kPermanent);
}

// A tap early in a jump sends him on into the next at once, a little way in; a later one lets
// him finish the jump first.
void Level3::Bounce() {
  // Until he has finished his jump a tap changes nothing; but a restore runs the tap again, to arm
  // the wait anew.
  if (!volgendesprong.empty()) {
    FinishJumpThen(volgendesprong);
    return;
  }
  if (hoogte_ == 0) {
    jongen->PlayFrom("jongengaatspringen");
    hoogte_ = 1;
    return;
  }
  const char* const jump = hoogte_ == 1 ? "kleinesprong" : "hoger";
  const char* const next = hoogte_ == 1 ? "hoger" : "hoogst";
  if (!IsPlayingInLabel(jump, *jongen)) return;
  const int offset = jongen->currentFrame() - GetFrameOfLabel(jump, *jongen);
  if (offset <= kTapWindow) {
    jongen->PlayFrom(GetFrameOfLabel(next, *jongen) +
                     static_cast<int>(offset / kFramesPerSkippedFrame));
  } else {
    FinishJumpThen(next);
  }
  hoogte_ = hoogte_ == 1 ? 2 : 1;
}

// Armed again during the same jump, the wait takes the place of the one before.
void Level3::FinishJumpThen(const std::string& next) {
  volgendesprong = next;
  OnReachedEndOfAnimation(*jongen, [this, next] {
    volgendesprong.clear();
    jongen->PlayFrom(next);
  });
}

// The ball is stuck in the gutter. Poked while the woman is looking up, she knocks it loose.
void Level3::ArmStuckBall() {
  OnClick(
      vrouwtiktballosknop,
      [this] {
        voetbal->Play();
        if (IsPlayingInLabel("vrouwkijktnaarekster", *oudevrouw)) KnockBallLoose();
      },
      kStays, InFrames(voetbal, 1, kBallStuckUpTo));
  OnClick(
      harkgeluidknop2, [this] { KnockBallLoose(); }, kStays,
      [this] { return IsPlayingInLabel("vrouwkijktnaarekster", *oudevrouw); });
  OnEvent("vrouwtiktballos", [this] {
    PlaySound("regenpijp"_sound);
    ProceedAfterPlaying("ballos", *voetbal);
    RemoveClick(katinkindertuinknop);
    RemoveClick(katindoosknop);
    // Among them the cat's pending return to sleep.
    RemoveTimers();
  });
}

void Level3::KnockBallLoose() {
  oudevrouw->PlayFrom("vrouwtiktballos");
  RemoveEvent("hoogst");
  RemoveClick(heliknop);
}

// Step 2: the helicopter's downdraught blows the loose ball over to the trampoline.
void Level3::ArmDowndraught() {
  d("STEP 2");
  OnClick(
      heliknop,
      [this] {
        helicopter->Play();
        PlaySound("helicoptervliegt"_sound);
        ProceedAfterPlaying("balwordtweggeblazen", *voetbal);
      },
      kOnce, AtFrame(helicopter, kHelicopterOnGround));
}

// Step 3: a ball at his feet, and the boy jumps down to it after his jump in progress.
void Level3::ArmJumpDown() {
  d("STEP 3");
  RemoveClick(heliknop);
  OnClick(springknop, [this] {
    OnReachedEndOfAnimation(*jongen,
                            [this] { ProceedAfterPlaying("jongenspringtopgrond", *jongen); });
  });
}

// Step 4: his first kick hits the cat's box, and the magpie laughs at the result.
void Level3::ArmKickAtBox() {
  d("STEP 4");
  RemoveClick(katinkindertuinknop);
  RemoveClick(katindoosknop);
  OnClick(
      trapknop, [this] { jongen->PlayFrom("jongentrapt"); }, kStays,
      AtFrame(voetbal, kBallAtBoxKick));
  OnEvent(
      "balvoorjongen", [this] { jongen->PlayFrom("jongenchecktbal"); }, kPermanent);
  OnEvent("balnaarkat", [this] {
    voetbal->PlayFrom("balnaardoos");
    RemoveClick(trapknop);
  });
  PlayOnEvent("jochievolgtbal", helicopter, kPermanent);
  OnEvent("baltegendoos", [this] { kat->PlayFrom("doosvaltom"); });
  OnEvent("eksterlacht", [this] {
    GotoAndStop(*jongen, "jongengeschrokken");
    OnSecondsPassed(kMagpieLaughsAfter, [this] {
      eksterinkindertuin->PlayFrom("eksterlacht");
      PlaySound("ekster"_sound);
    });
  });
  OnReachedEndOfAnimationLabel("balnaardoos", *voetbal, [this] { GotoNextStepNum(); });
}

// Step 5: the boy kicks the ball round the playground until the girl, sent down the slide at the
// right moment, kicks it out of the picture.
void Level3::ArmGirlsKick() {
  d("STEP 5");
  GotoAndStop(*voetbal, kBallBackAtBoy);
  OnClick(
      trapknop, [this] { jongen->PlayFrom("jongentrapt"); }, kStays,
      AtFrame(voetbal, kBallBackAtBoy));
  OnEvent(
      "balnaarkat", [this] { voetbal->PlayFrom("balnaarschutting"); }, kPermanent);
  PlayOnEvent("katangstig", kat, kPermanent);
  ArmBallRuns();
  ArmGoal();
}

// Past her feet the ball goes; after three misses it goes there slowly.
void Level3::ArmBallRuns() {
  OnEvent(
      "balvertragen",
      [this] {
        if (balgemist >= kMissesBeforeSlowBall) ValuesOf(*voetbal).framesPerTick = kSlowBall;
      },
      kPermanent);
  OnEvent(
      "balvoorglijbaan", [this] { balvoorvoetenmeisje = true; }, kPermanent);
  OnEvent(
      "balvoorbijglijbaan",
      [this] {
        balvoorvoetenmeisje = false;
        ++balgemist;
        ValuesOf(*voetbal).framesPerTick = 1;
      },
      kPermanent);
  // Once she has missed, she climbs back up after every slide, until she hits.
  OnEvent(
      "meisjeonderaan",
      [this] {
        if (balgemist >= 1 && !raak) glijbaan->PlayFrom(kGirlAtTop);
      },
      kPermanent);
  OnEvent(
      "meisjetrapt",
      [this] {
        if (!balvoorvoetenmeisje) return;
        voetbal->PlayFrom("baluitbeeld");
        raak = true;
      },
      kPermanent);
}

// Gone over the hedge: the boy runs after it, into the ditch, and the girl thinks it over.
void Level3::ArmGoal() {
  OnReachedEndOfAnimationLabel("baluitbeeld", *voetbal, [this] {
    jongen->PlayFrom("jongenrentuitbeeld");
    glijbaan->PlayFrom("meisjeheeftbalweggetrapt");
    GotoAndStop(*helicopter, "jochiekijktnaarvoren");
  });
  PlayOnEvent("meisjedenktna", glijbaan);
  OnEvent("klaarvoordesprong", [this] { GotoNextStepNum(); });
}

// Step 6: the helicopter's batteries are flat, and the cat has been sleeping on new ones.
void Level3::ArmBatteries() {
  d("STEP 6");
  OnClick(
      heliknop, [this] { helicopter->PlayFrom("batterijen_op"); }, kStays,
      InFrames(helicopter, 1, kHelicopterGrounded));
  ArmCatBehindBox();
  OnReachedEndOfAnimationLabel("eksternaartrampoline", *eksterinkindertuin, [this] {
    OnClick(batterijsleepknop, [this] { PickUpBatteries(); });
  });
  OnClick(
      eksterknop3, [this] { eksterzoektenkijkt->PlayFrom("eksterschrikt"); }, kStays,
      AtFrame(eksterinkindertuin, kMagpieOnTrampoline));
  ArmHelicopterFliesOff();
}

// He would jump for the branch, but the magpie has taken the trampoline.
void Level3::ArmCatBehindBox() {
  kat->PlayFrom("katnaarachterkantdoos");
  OnReachedEndOfAnimationLabel("katnaarachterkantdoos", *kat, [this] {
    kat->PlayFrom("katwilspringen");
    OnClick(
        katinkindertuinknop2, [this] { kat->PlayFrom("katwilspringen2"); }, kStays,
        AtFrame(kat, kCatBehindBox));
  });
  PlayOnEvent("eksternaartrampoline", eksterinkindertuin);
}

void Level3::PickUpBatteries() {
  batterijsleep->StopAt(2);
  batterijenuitdoos->Hide();
  RemoveClick(heliknop);
  OnDragTo(*batterijsleep, *batterijenplek, [this] {
    batterijsleep->Hide();
    helicopter->PlayFrom("jongenkrijgtbatterijen");
  });
}

// With new batteries the helicopter flies its longest round, and chases the magpie off the
// trampoline.
void Level3::ArmHelicopterFliesOff() {
  OnReachedEndOfAnimationLabel("jongenkrijgtbatterijen", *helicopter, [this] {
    OnClick(heliknop, [this] {
      SaveGame();
      PlaySound("helicopterlang"_sound);
      helicopter->PlayFrom("helivliegtver");
      GotoAndStop(*kat, "katkijktnaarheli");
    });
  });
  OnEvent("helicopterbijtrampoline", [this] {
    eksterinkindertuin->PlayFrom("eksteruitbeeld");
    GotoAndStop(*kat, "katwachtaf2");
  });
  OnEvent("helicopterbijjongen", [this] { GotoAndStop(*kat, "katkijktnaarheli"); });
  OnReachedEndOfAnimationLabel("helivliegtver", *helicopter, [this] { GotoNextStepNum(); });
}

// Step 7: the trampoline is free. A run, a bounce, and he is up on the branch.
void Level3::ArmCatsJump() {
  d("STEP 7");
  RemoveClick(heliknop);
  GotoAndStop(*kat, "katwachtaf2");
  OnClick(katinkindertuinknop2, [this] {
    LockInteraction();
    RemoveClick(takknop);
    kat->PlayFrom("katgaatspringen");
    MuteMusic();
  });
  PlayOnEvent("jochievolgtkat", helicopter);
  PlayOnEvent("katoptak", tak);
  OnReachedEndOfAnimationLabel("katgaatspringen", *kat, [this] {
    UnlockInteraction();
    GotoNextStepNum();
  });
}

// Step 8: the boy climbs out of the ditch, the girl cheers, and the cat leaves along the branch.
void Level3::ArmOffToBirdGarden() {
  d("STEP 8");
  jongen->PlayFrom("jongenuithetwater");
  // He is out with his ball, and she is glad of it.
  glijbaan->PlayFrom("meisjeheeftbalweggetrapt");
  OnClick(takknop, [this] { kat->PlayFrom("katnaarvogeltuin"); });
  OnReachedEndOfAnimationLabel("katnaarvogeltuin", *kat, [this] { CompletedLevel(); });
}

}  // namespace game
