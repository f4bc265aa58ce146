#include "game/levelLogic/base/level5/level5.h"

#include <array>

#include "game/elements/text_bubble.h"

namespace game {
namespace {

// Frames that the hotspots wait for.
constexpr int kPianoLoopEnd = 49;
constexpr int kNeighbourIdleEnd = 341;
constexpr int kNeighbourSitsBack = 364;
constexpr int kNeighbourWatchesPianist = 513;
constexpr int kCatInTheMiddle = 197;
constexpr int kWhiteCatResting = 1;

// Frames of the clips without a class.
constexpr int kButterflyFlies = 1;
constexpr int kButterflyRests = 5;
constexpr int kPianoNotes = 1;
constexpr int kBoogieNotes = 3;
constexpr int kSheetMusicOnThePiano = 2;
constexpr int kSheetMusicInHand = 2;
constexpr int kHintPlays = 2;
constexpr int kBranchesPart = 2;

// Tails of speech bubbles, by where the box lies.
constexpr int kUp = 3;
constexpr int kUpLeft = 2;
constexpr int kLeft = 5;

constexpr double kBubbleSeconds = 2;
constexpr double kButterflyFlightSeconds = 10;
constexpr int kCallsBeforeHint = 3;

}  // namespace

PackageCode Level5Code() {
  return {"levelLogic.base.Level5", SceneClassOf<Level5>(), Level5ClipClasses()};
}

void Level5::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("muzieksoort", muzieksoort);
  field("katslaapt", katslaapt);
  field("katgedrogeerd", katgedrogeerd);
  field("katinhetmidden", katinhetmidden);
  field("boogiewoogie", boogiewoogie);
  field("pianistnaarbuiten", pianistnaarbuiten);
  field("bladmuziekgevonden", bladmuziekgevonden);
}

void Level5::Start() {
  CustomFunctions::Start();
  HideProps();
  PlayMusic("Lorvin"_sound);
  BindSounds();
  ArmBoomBoxBeat();
  ArmButterflies();
  ArmIdleHotspots();
  ProceedAfterPlaying("katnaarbegin", kat);
}

void Level5::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmSphynx();
  if (number == 2) {
    ArmMusicFade();
    ArmFlapVisit();
    ArmCatnip();
    ArmSleepVisitors();
  }
  if (number == 3) {
    ArmBoomBox();
    ArmPianistsCall();
    ArmBoxOff();
    ArmPianistsReturn();
    ArmBoogieWoogie();
  }
  if (number == 4) ArmCupid();
  if (number == 5) {
    ArmSecret();
    ArmCollar();
  }
  if (number == 6) ArmIntoTheHouse();
}

void Level5::Bubble(Point at, const char* key, int tail) {
  CreateTextBubble(at, key, {.secondsToExist = kBubbleSeconds, .tailFrame = tail});
}

// What the garden keeps out of sight until the story needs it.
void Level5::HideProps() {
  halsbandje->Hide();
  geelpijltje5->Hide();
  boogje->Hide();
  pijltjeinboom->Hide();
}

void Level5::BindSounds() {
  PlaySoundOnEvent("kanhetwatzachter1", "kanhetwatzachter1"_sound);
  PlaySoundOnEvent("accessdenied", "accessdenied"_sound);
  PlaySoundOnEvent("accessallowed", "accessallowed"_sound);
  PlaySoundOnEvent("Sulvane", "Sulvane"_sound);
  PlaySoundOnEvent("pianistzietkat", "kanhetwatzachter1"_sound);
  PlaySoundOnEvent("vallendevaas", "vallendevaas"_sound);
  PlaySoundOnEvent("spinnendekat", "spinnendekat"_sound);
  PlaySoundOnEvent("vallendblikje", "vallendblikje"_sound);
  PlaySoundOnEvent("kattenluik_kleppert", "brievenbuskleppert"_sound);
  PlaySoundOnEvent("klikgeluid", "klikgeluid"_sound);
}

// The neighbour's beat runs from the click of his boom box until he switches it off.
void Level5::ArmBoomBoxBeat() {
  OnEvent(
      "discobeat1", [this] { PlaySound("discobeat1"_sound, 1, Looping::kForever); }, kPermanent);
  OnEvent(
      "muziekuit", [this] { StopSound("discobeat1"_sound); }, kPermanent);
}

// A tapped butterfly flies on for ten seconds and settles wherever that has brought it.
void Level5::ArmButterflies() {
  struct Butterfly {
    const char* flight;
    const char* butterfly;
    const char* hotspot;
  };
  constexpr std::array<Butterfly, 2> kButterflies{{
      {"vlindervliegt2", "vlindervliegt2.vlinder", "vlindervliegt2.vlinder.vlinderknop"},
      {"vlindervliegt", "vlindervliegt.vlinder3", "vlindervliegt.vlinder3.vlinderknop3"},
  }};
  for (const auto& each : kButterflies) {
    const Child<Clip> flight{this, each.flight};
    const Child<Clip> butterfly{this, each.butterfly};
    GotoAndStop(flight, 1);
    butterfly->PlayFrom(kButterflyRests);
    const auto flyOn = [this, flight, butterfly] {
      flight->Play();
      butterfly->PlayFrom(kButterflyFlies);
      OnSecondsPassed(kButterflyFlightSeconds, [this, flight, butterfly] {
        GotoAndStop(flight, flight->currentFrame());
        butterfly->PlayFrom(kButterflyRests);
      });
    };
    OnClick(Get<Button>(each.hotspot), flyOn, kPermanent,
            [this, flight] { return !IsPlaying(flight); });
  }
}

// The neighbour, the piano and the white cat answer a tap whenever they are at rest.
void Level5::ArmIdleHotspots() {
  OnClick(
      boxknop, [this] { proleet->PlayFrom("watmoetje"); }, kPermanent,
      InFrames(proleet, 1, kNeighbourIdleEnd));
  const auto wrongChord = [this] {
    pianist->PlayFrom("pianistverstoord");
    PlaySound("valsakkoord"_sound);
  };
  OnClick(valsakkoordknop, wrongChord, kPermanent, InFrames(pianist, 1, kPianoLoopEnd));
  OnClick(
      katspinknop, [this] { wittekat->PlayFrom("katspint"); }, kPermanent,
      AtFrame(wittekat, kWhiteCatResting));
}

// Step 1: a bald head peers out through the cat flap; a tap sends it away with a clatter.
void Level5::ArmSphynx() {
  kattenluikje->PlayFrom(2);
  OnReachedEndOfAnimationLabel("Sphynx_achter_luikje", kattenluikje, [this] {
    OnClick(kattenluikknop, [this] { ProceedAfterPlaying("kattenluikje_kleppert", kattenluikje); });
  });
}

// Step 2: whenever the pianist leaves his piano, his music fades with him.
void Level5::ArmMusicFade() {
  OnEvent(
      "pianiststopt", [this] { FadeMusicTo(0, 0.5); }, kPermanent);
}

// The flap reads no chip on Zeph, and says so.
void Level5::ArmFlapVisit() {
  kat->PlayFrom("kat_kijkt_naar_luikje");
  OnClick(kattenkruidknop, [this] { kat->PlayFrom("katnaarluikje"); });
  OnReachedEndOfAnimationLabel("kat_terug_van_luikje", kat, [this] {
    const auto toTheCatnip = [this] {
      kat->PlayFrom("katnaarkattenkruid");
      katinhetmidden = false;
    };
    OnClick(kattenkruidknop, toTheCatnip, kPermanent, AtFrame(kat, kCatInTheMiddle));
  });
}

// Back from the catnip, the cat does what the music tells him.
void Level5::ArmCatnip() {
  OnEvent("tekstkattenkruid", [this] { Bubble({325, 730}, "Level5_catnip", kLeft); });
  OnReachedEndOfAnimationLabel(
      "katweerterug", kat, [this] { ApplyCatnip(); }, kPermanent);
}

void Level5::ApplyCatnip() {
  katgedrogeerd = true;
  katinhetmidden = true;
  if (muzieksoort == kPiano) {
    kat->PlayFrom("katgaatslapen");
    katslaapt = true;
  }
  if (muzieksoort == kNoPiano) kat->PlayFrom("katisgroggy");
  if (muzieksoort == kBoogieWoogie) StartDancing();
}

void Level5::StartDancing() {
  kat->PlayFrom("katgaatdansen");
  LockInteraction();
}

// A sleeping cat draws a girl to the fence and the magpie to the conservatory, until the
// neighbour's empty can sends the bird off again.
void Level5::ArmSleepVisitors() {
  OnEvent(
      "meisjeverschijnt",
      [this] {
        meisje->Show();
        meisje->PlayFrom("meisjeverschijnt");
      },
      kPermanent);
  OnEvent("eksternaarserre", [this] { eksterintuinpianist->PlayFrom("eksternaarserre"); });
  OnReachedEndOfAnimationLabel("eksternaarserre", eksterintuinpianist, [this] {
    proleet->PlayFrom("mangooitblikjeweg");
    OnEvent("mangooitblikjeweg_blikjeLand",
            [this] { eksterintuinpianist->PlayFrom("ekstervliegtweg"); });
  });
  OnReachedEndOfAnimationLabel("mangooitblikjeweg", proleet, [this] { GotoNextStepNum(); });
}

// Step 3: the boom box drowns the piano and brings the pianist out of his conservatory.
void Level5::ArmBoomBox() {
  const auto switchOn = [this] {
    if (IsPlayingInLabel("mandoetniks", proleet)) proleet->PlayFrom("boxaan");
  };
  OnClick(boxknop, switchOn, kPermanent, AtFrame(proleet, kNeighbourSitsBack));
  OnEvent(
      "boxaan_manswingt", [this] { SwitchBoxOn(); }, kPermanent);
}

void Level5::SwitchBoxOn() {
  pianist->PlayFrom("pianiststopt");
  muzieksoort = kNoPiano;
  OnClick(
      bladmuziekknop, [this] { PickUpSheetMusic(); }, kPermanent,
      [this] { return IsPlayingInLabel("pianistbuiten", pianist); });
}

// With the pianist out, his boogie-woogie sheet can be put on the piano behind his back.
void Level5::PickUpSheetMusic() {
  GotoAndStop(bladmuzieksleep, kSheetMusicInHand);
  bladmuziekgevonden = true;
  bladmuziek1->Hide();
  OnDragTo(bladmuzieksleep, bladmuziekplek, [this] { PlaceSheetMusic(); });
}

void Level5::PlaceSheetMusic() {
  bladmuzieksleep->Hide();
  bladmuziek1->Show();
  GotoAndStop(bladmuziek1, kSheetMusicOnThePiano);
  boogiewoogie = true;
  RemoveClick(bladmuziekknop);
}

// "Hey!" The neighbour turns round, a sleeping cat wakes, and from the third time on the wind
// turns the sheet music on the lawn as a hint.
void Level5::ArmPianistsCall() {
  OnEvent(
      "pianistroepthe",
      [this] {
        proleet->PlayFrom("mankijktnaarpianist");
        ++pianistnaarbuiten;
        if (pianistnaarbuiten >= kCallsBeforeHint && !bladmuziekgevonden) {
          bladmuziekopdegrond->PlayFrom(kHintPlays);
        }
        if (katslaapt) {
          kat->PlayFrom("katzietpianist");
          katslaapt = false;
          katgedrogeerd = false;
          meisje->Hide();
        }
      },
      kPermanent);
  OnEvent(
      "zachter",
      [this] {
        PlaySound("zachter"_sound);
        Bubble({1000, 550}, "Level5_quiet", kUp);
      },
      kPermanent);
}

// Once the neighbour has heard him out, a tap on the box switches it off.
void Level5::ArmBoxOff() {
  OnReachedEndOfAnimationLabel("mankijktnaarpianist", proleet, [this] {
    const auto switchOff = [this] {
      pianist->PlayFrom("pianistkrijgtzijnzin");
      proleet->PlayFrom("boxuit");
    };
    OnClick(boxknop2, switchOff, kPermanent, AtFrame(proleet, kNeighbourWatchesPianist));
  });
  OnReachedEndOfAnimationLabel(
      "boxuit", proleet,
      [this] {
        pianist->PlayFrom("pianistterug");
        if (IsPlayingInLabel("katzietpianist", kat)) GotoAndStop(kat, kCatInTheMiddle);
      },
      kPermanent);
}

// Back at the piano, the pianist plays what lies on it.
void Level5::ArmPianistsReturn() {
  OnEvent(
      "pianistterugachterpiano",
      [this] {
        SaveGame();
        if (boogiewoogie) {
          pianist->PlayFrom("pianistzietboogiewoogie");
          muzieksoort = kNoPiano;
          proleet->PlayFrom("manlooptweg");
          OnEvent("madcatboogie", [this] { Bubble({881, 501}, "Level5_boogie", kUpLeft); });
        } else {
          ReturnToThePiano();
        }
      },
      kPermanent);
}

void Level5::ReturnToThePiano() {
  pianist->PlayFrom(1);
  proleet->PlayFrom("mandoetniks");
  muziek->PlayFrom(kPianoNotes);
  muzieksoort = kPiano;
  FadeMusicTo(1, 0.5);
  if (IsPlayingInLabel("katisgroggy", kat)) {
    kat->PlayFrom("katgaatweerslapen");
    katslaapt = true;
    katgedrogeerd = true;
  }
}

// The boogie-woogie: a groggy cat dances at once, and the white cat comes to watch.
void Level5::ArmBoogieWoogie() {
  OnEvent("pianistspeeltboogiewoogie", [this] {
    muziek->PlayFrom(kBoogieNotes);
    muzieksoort = kBoogieWoogie;
    PlaySound("madcatboogie"_sound, 1, Looping::kForever);
    if (IsPlayingInLabel("katisgroggy", kat)) StartDancing();
    OnEvent("katgaatdansen_switch",
            [this] { ProceedAfterPlaying("wittekatkomtkijken", wittekat); });
  });
}

// Step 4: Cupid gets his bow back, and his arrow finds the white cat.
void Level5::ArmCupid() {
  d("CLICK ON CUPID");
  UnlockInteraction();
  OnClick(cupidoknop, [this] {
    ProceedAfterPlaying("pijltjenaarkat", wittekat);
    boogje->Show();
  });
  OnEvent("pijltjeinboom", [this] { pijltjeinboom->Show(); });
}

// Step 5: the arrow has come down by a little devil in the branches.
void Level5::ArmSecret() {
  OnClick(duiveltjeknop, [this] { takjesboompianist->PlayFrom(kBranchesPart); });
  OnReachedEndOfAnimation(takjesboompianist, [this] {
    OpenSecretOnClick(duiveltjeknop, "popupduiveltje", [this] {
      takjesboompianist->PlayFrom("takken_terug");
      pijltjeinboom->Hide();
    });
  });
}

// The smitten white cat has dropped its collar, chip and all.
void Level5::ArmCollar() {
  halsbandje->Show();
  OnClick(halsbandjeknop, [this] {
    OnDragTo(halsbandje, halsbandplek, [this] {
      halsbandje->Hide();
      ProceedAfterPlaying("katheefthalsbandjeom", kat);
    });
  });
}

// Step 6: with the chip round his neck, the flap lets Zeph in.
void Level5::ArmIntoTheHouse() {
  d("CLICK CAT DOOR");
  OnClick(kattenkruidknop, [this] {
    FadeSoundTo("madcatboogie"_sound, 0, 3);
    kat->PlayFrom("katmetbandjenaarluikje");
    OnEvent("katmetbandjenaarluikje_start",
            [this] { wittekat->PlayFrom("wittekatkijktnaarluikje"); });
  });
  OnReachedEndOfAnimationLabel("kat_in_huis", kat, [this] { CompletedLevel(); });
}

}  // namespace game
