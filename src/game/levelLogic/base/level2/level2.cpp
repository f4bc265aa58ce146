#include "game/levelLogic/base/level2/level2.h"

#include "game/clip_values.h"

namespace game {
namespace {

// Frames that the hotspots wait for.
constexpr int kCatOnFence = 1;
constexpr int kHedgehogUnderBush = 1;
constexpr int kHedgehogByTheRoses = 261;
constexpr int kFishAtRest = 1;
constexpr int kMagpieWaitsUntil = 59;
constexpr int kPainterPaintsUntil = 178;
constexpr int kHandleOnDoor = 1;
constexpr int kSunflowerPlain = 1;

// Frames of things that the script moves.
constexpr int kCatDozes = 2;
constexpr int kCatJumpsDown = 2;
constexpr int kPainterAtEasel = 1;
constexpr int kBicycleFalls = 3;
constexpr int kSunflowerTurns = 2;
constexpr int kSunflowerTurnsBack = 5;
constexpr int kHandleFalls = 2;
constexpr int kKeyTurns = 2;
constexpr int kDoorOpens = 2;
constexpr int kMeshCut = 2;

// Frames of the terrace close-up.
constexpr int kTerraceEmpty = 1;
constexpr int kJacketWithKey = 2;
constexpr int kKeyTakenOut = 3;
constexpr int kJacketWithoutKey = 7;
constexpr int kCatUnderTable = 8;
constexpr int kPaneBreaks = 2;
constexpr int kGlints = 2;

// The frame of the bicycle's close-up that shows the garden tap.
constexpr int kTapCloseUp = 2;

// A dragonfly darts off at this many frames a tick, for a moment.
constexpr double kDartSpeed = 8;
constexpr double kDartSeconds = 0.3;

constexpr double kHedgehogRests = 30;
constexpr Point kPaneInTerrace{1130, 150};
constexpr Point kAtTheGate{895, 610};

// The tail of a speech bubble whose box lies up and to the right.
constexpr int kUpRight = 1;

}  // namespace

PackageCode Level2Code() {
  return {"levelLogic.base.Level2", SceneClassOf<Level2>(), Level2ClipClasses()};
}

void Level2::Start() {
  CustomFunctions::Start();
  PlayMusic("EigenliedTamselgedimd"_sound);
  sleuteluitjas->Hide();
  sleutelbovenwater->Hide();
  tang->Hide();
  SetStep(1);
}

void Level2::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmTheWayToTheShed();
  if (number == 2) ArmTheStolenKey();
  if (number == 3) ArmTheBrush();
  if (number == 4) ArmTheFountain();
  if (number == 5) ArmTheWayOut();
}

void Level2::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("katondertafel", katondertafel);
  field("kwastgezien", kwastgezien);
  field("deurklinkgevallen", deurklinkgevallen);
  field("slotgeopend", slotgeopend);
  field("zephopschutting", zephopschutting);
  field("opterrasgeklikt", opterrasgeklikt);
  field("telop1", telop1);
  field("telop2", telop2);
  field("telop3", telop3);
  field("telop4", telop4);
}

// Step 1: from the fence, round the pond and under the terrace table, and in through the shed's
// little window.
void Level2::ArmTheWayToTheShed() {
  d("STEP 1");
  OnSecondsPassed(15, [this] {
    if (zephopschutting) GotoAndStop(katopschutting, kCatDozes);
  });
  ArmSounds();
  OpenPopupOnClick(fietsslotknop, "popupfietsslot",
                   {.onOpen = [this](Popup& lock) { OfferLock(lock); }});
  OpenPopupOnClick(terrasknop, "popupterras",
                   {.onOpen = [this](Popup& terrace) { OfferTerrace(terrace); }});
  ArmSideShows();
  ArmWalk();
  ArmJump();
}

// Every sound that a clip asks for by its event, in the order of the table of sounds.
void Level2::ArmSounds() {
  PlaySoundOnEvent("katmauw", "katmauw2"_sound);
  const auto playOn = [this](const char* event, SoundClass sound, double volume = 1) {
    OnEvent(
        event, [this, sound, volume] { PlaySound(sound, volume); }, kPermanent);
  };
  playOn("geruis", "geruis"_sound);
  OnEvent(
      "eksterroepkort",
      [this] {
        PlayRandomSound(
            {"eksterroepkort1"_sound, "eksterroepkort2"_sound, "eksterroepkort3"_sound});
      },
      kPermanent);
  playOn("deurklinkvalt", "vallendmetaal"_sound);
  playOn("egelsnuift", "egelsnuift"_sound);
  playOn("geraas2", "geraas"_sound);
  playOn("katmauw2", "katmauw2"_sound);
  playOn("opendeurslotkort", "slotkort"_sound);
  playOn("kleineplons2", "kleineplons2"_sound);
  playOn("eksterroep", "ekster"_sound, 0.5);
  playOn("kleineplons", "kleineplons"_sound);
  playOn("fietsvaltom", "omvallendefiets"_sound);
  playOn("piepgeluid", "piepgeluid"_sound);
  playOn("opendeurslot", "opendeurslot"_sound);
  playOn("knipgeluid", "knipgeluid"_sound);
}

// What the garden offers beside the story: close-ups, animals, the painter, the secret.
void Level2::ArmSideShows() {
  OpenPopupOnClick(kikkerknop, "popupKikker");
  OpenPopupOnClick(schilderijstillevenknop, "popupschilderij");
  ArmHedgehog();
  OnClick(
      goudvisknop, [this] { goudvis->PlayFrom("visbeweegt"); }, kStays,
      AtFrame(goudvis, kFishAtRest));
  OnClick(
      eksterenappelknop, [this] { eksterzoektenkijkt->PlayFrom("eksterschrikt"); }, kStays,
      InFrames(eksterintovertuin, 1, kMagpieWaitsUntil));
  ArmDragonflies();
  ArmPainterAtWork();
  ArmSecret();
  ArmDoorHandle();
}

// The hedgehog wanders from its bush to the roses, and on a second tap out of the garden.
void Level2::ArmHedgehog() {
  OnClick(
      egelknop,
      [this] {
        egel->Play();
        OnSecondsPassed(kHedgehogRests, [this] { egel->PlayFrom("egellinks"); });
      },
      kStays, AtFrame(egel, kHedgehogUnderBush));
  OnReachedEndOfAnimationLabel("egellinks", egel, [this] {
    OnClick(
        egelknop2, [this] { egel->PlayFrom("egeluitbeeld"); }, kStays,
        AtFrame(egel, kHedgehogByTheRoses));
  });
}

void Level2::ArmDragonflies() {
  const auto dart = [this](const Child<Clip>& dragonfly) {
    ValuesOf(*dragonfly).framesPerTick = kDartSpeed;
    OnSecondsPassed(kDartSeconds, [dragonfly] { ValuesOf(*dragonfly).framesPerTick = 1; });
  };
  OnClick(
      libellenknop, [dart, this] { dart(libelle3); }, kStays);
  OnClick(
      libellenknop2, [dart, this] { dart(libelle); }, kStays);
}

// Except while he is showing his brush, a tap makes the painter glance out of the window.
void Level2::ArmPainterAtWork() {
  OnClick(
      schilderkijktevenuitraam, [this] { kunstenaar->PlayFrom("schilderkijktevenuitraam"); },
      kStays,
      [this] { return GetStep() != 3 && kunstenaar->currentFrame() <= kPainterPaintsUntil; });
  OnClick(
      schilderijzonnebloemknop, [this] { schilderijzonnebloemmetgezicht->Play(); }, kStays,
      [this] {
        return GetStep() != 3 && schilderijzonnebloemmetgezicht &&
               schilderijzonnebloemmetgezicht->currentFrame() == kSunflowerPlain;
      });
}

// The painter gives his sunflower a face, and the sunflower in the bed turns to show its own.
void Level2::ArmSecret() {
  OnReachedEndOfAnimation(schilderijzonnebloemmetgezicht, [this] {
    OnClick(zonnebloemknop, [this] { zonnebloem->PlayFrom(kSunflowerTurns); });
    OnReachedEndOfAnimation(zonnebloem, [this] {
      OpenSecretOnClick(zonnebloemknop, "popupgezichtinzonnebloem",
                        [this] { zonnebloem->PlayFrom(kSunflowerTurnsBack); });
    });
  });
}

// The shed door's handle hangs by one screw. With the key turned too, the door gives.
void Level2::ArmDoorHandle() {
  OnClick(
      deurklinkknop,
      [this] {
        deurklink->PlayFrom(kHandleFalls);
        OnReachedEndOfAnimation(deurklink, [this] {
          deurklinkgevallen = true;
          if (slotgeopend) GotoStep(5);
        });
      },
      kStays, AtFrame(deurklink, kHandleOnDoor));
}

// Down from the fence, and round the pond in two legs.
void Level2::ArmWalk() {
  OnClick(
      katspringtvanschuttingknop,
      [this] {
        kat2->PlayFrom(kCatJumpsDown);
        zephopschutting = false;
      },
      kOnce, AtFrame(kat2, kCatOnFence));
  OnReachedEndOfAnimationLabel("katvanschutting", kat2, [this] {
    SetHint(katrondje1);
    OnClick(katrondje1, [this] { kat2->PlayFrom("katlinksvanvijveromhoog"); });
  });
  OnReachedEndOfAnimationLabel("katlinksvanvijveromhoog", kat2, [this] {
    OnClick(katrondje2, [this] {
      SaveGame();
      kat2->PlayFrom("katachtervijvernaarrechts");
      OnEvent("katBijHek", [this] {
        CreateTextBubble(kAtTheGate, "Level2_fence", {.secondsToExist = 2, .tailFrame = kUpRight});
      });
    });
  });
  OnEvent("eksternaarkrat", [this] { eksterintovertuin->PlayFrom("eksternaarkrat"); });
  OnReachedEndOfAnimationLabel("katachtervijvernaarrechts", kat2, [this] {
    SaveGame();
    katondertafel = true;
  });
}

// Through the broken pane into the shed, where he knocks the jacket off its nail.
void Level2::ArmJump() {
  OnReachedEndOfAnimationLabel("katkijktnaarraampje", kat2, [this] {
    OnClick(katspringtdoorraamknop, [this] { kat2->PlayFrom("katdoorhetraam"); });
  });
  OnEvent("jasjevalt", [this] { ProceedAfterPlaying("jasjevalt", jasje); });
}

// A tap picks the thing up, and it can be carried to where it is wanted.
void Level2::OfferToCarry(const Child<Button>& spot, const Child<Clip>& lying,
                          const Child<Clip>& carried, const Child<Clip>& target, Action landed) {
  OnClick(spot, [this, lying, carried, target, landed] {
    carried->Show();
    lying->Hide();
    OnDragTo(carried, target, landed);
  });
}

void Level2::OfferHearts(Popup& terrace) {
  OpenPopupOnClick(terrace.Get<Button>("harten2knop"), "popupharten2");
}

// With the cat under the table, the terrace close-up shows him eyeing the shed's loose pane.
void Level2::OfferTerrace(Popup& terrace) {
  OfferHearts(terrace);
  if (!katondertafel) {
    terrace.StopAt(kTerraceEmpty);
    OfferHearts(terrace);
    return;
  }
  terrace.StopAt(kCatUnderTable);
  OfferHearts(terrace);
  Clip& ruit = terrace.GetClip("ruit");
  if (++opterrasgeklikt >= 2) ruit.GetClip("glansopgebrokenruit").PlayFrom(kGlints);
  const Ref<Clip> shine = MakeShineAt(kPaneInTerrace);
  OnClick(terrace.Get<Button>("katkijktnaarraamknop"),
          [this, &terrace, shine] { BreakPane(terrace, shine); });
  Stop(ruit);
  OnReachedEndOfAnimation(ruit, [this] {
    OnSecondsPassed(0.5, [this] {
      if (IsPopupOpen()) ClosePopup();
    });
  });
}

void Level2::BreakPane(Popup& terrace, const Ref<Clip>& shine) {
  RemoveShine(*shine);
  terrace.GetClip("ruit").PlayFrom(kPaneBreaks);
  PlaySound("brekendraam"_sound);
  RemoveClick(terrasknop);
  OnClosePopup(terrace, [this] {
    gebrokenruit->Hide();
    kat2->PlayFrom("katkijktnaarraampje");
  });
}

// Step 2: the jacket gives up its key, and the magpie takes it straight out of the lock.
void Level2::ArmTheStolenKey() {
  d("STEP 2");
  OpenPopupOnClick(terrasknop, "popupterras",
                   {.onOpen = [this](Popup& terrace) { OfferJacket(terrace); }});
  ArmCommotion();
}

void Level2::OfferJacket(Popup& terrace) {
  terrace.StopAt(kJacketWithKey);
  OfferHearts(terrace);
  OnClick(terrace.Get<Button>("sleuteluitjasknop"), [this, &terrace] {
    terrace.PlayFrom(kKeyTakenOut);
    OfferHearts(terrace);
    OnReachedEndOfAnimation(terrace, [this] {
      ClosePopup();
      sleuteluitjas->Show();
      RemoveClick(terrasknop);
      OnDragTo(sleuteluitjas, sleutelplek, [this] { KeyInLock(); });
    });
  });
}

void Level2::KeyInLock() {
  LockInteraction();
  RemoveClick(eksterenappelknop);
  sleuteluitjas->Hide();
  eksterintovertuin->PlayFrom("eksterpaktsleutel");
}

// The splash brings the fish up and the painter to his window.
void Level2::ArmCommotion() {
  OnReachedEndOfAnimationLabel("eksterpaktsleutel", eksterintovertuin, [this] {
    OnSecondsPassed(1, [this] {
      goudvis->PlayFrom("visspringt");
      OpenPopupOnClick(eksterenappelknop, "popupappel");
      RemoveClick(goudvisknop);
    });
    const auto looksUp = [this] { kunstenaar->PlayFrom("schilderkijktop"); };
    OnSecondsPassed(2, looksUp);
    OnSecondsPassed(3.4, looksUp);
    OnSecondsPassed(4.4, [this] { kunstenaar->PlayFrom("schilderkijktuithetraam"); });
    OnSecondsPassed(7, [this] { PlaySound("katmauw2"_sound); });
    OnReachedEndOfAnimationLabel("schilderkijktuithetraam", kunstenaar,
                                 [this] { GotoNextStepNum(); });
  });
}

// Step 3: at his window the painter shows his brush, which has the numbers on it.
void Level2::ArmTheBrush() {
  d("STEP 3");
  UnlockInteraction();
  OpenPopupOnClick(terrasknop, "popupterras", {.onOpen = [this](Popup& terrace) {
                     terrace.StopAt(kJacketWithoutKey);
                     OfferHearts(terrace);
                   }});
  OpenPopupOnClick(schilderkijktevenuitraam, "popupkunstenaar", {.onOpen = [this](Popup& painter) {
                     // His canvas in the close-up is the one on his easel, face or no face.
                     painter.GetClip("schilderijzonnebloemmetgezicht")
                         .StopAt(schilderijzonnebloemmetgezicht
                                     ? schilderijzonnebloemmetgezicht->currentFrame()
                                     : kSunflowerPlain);
                     OpenPopupOnClick(painter.Get<Button>("kwastpopupknop"), "popupkwast");
                   }});
  OnEvent("kwastgezien", [this] {
    kwastgezien = true;
    SaveGame();
  });
}

// Step 4: the fallen bicycle bares the garden tap, whose fountain stirs the fish, which finds the
// key in the pond.
void Level2::ArmTheFountain() {
  d("STEP 4");
  kunstenaar->PlayFrom(kPainterAtEasel);
  OnClick(
      schilderkijktevenuitraam, [this] { kunstenaar->PlayFrom("schilderkijktevenuitraam"); }, kOnce,
      [this] { return kunstenaar->currentFrame() <= kPainterPaintsUntil; });
  OnClick(fietsslotknop, [this] {
    RemoveClick(schilderijstillevenknop);
    fiets->PlayFrom(kBicycleFalls);
    OnReachedEndOfAnimation(fiets, [this] {
      OpenPopupOnClick(fietsslotknop, "popupfietsslot",
                       {.onOpen = [this](Popup& tap) { OfferTap(tap); }});
    });
  });
  OnEvent(
      "kraanopen",
      [this] {
        OnSecondsPassed(0.5, [this] {
          wateroppervlak->PlayFrom("fonteinspuit");
          PlaySound("fontein"_sound, 0.6, Looping::kForever);
        });
      },
      kPermanent);
  OnEvent(
      "kraandicht",
      [this] {
        OnSecondsPassed(0.5, [this] {
          wateroppervlak->PlayFrom("geenfontein");
          StopSound("fontein"_sound);
        });
      },
      kPermanent);
  ArmKeyInPond();
}

// One turn of the tap a visit, whichever way it stands.
void Level2::OfferTap(Popup& tap) {
  RemoveClick(kikkerknop);
  tap.StopAt(kTapCloseUp);
  OnClick(tap.Get<Button>("draaiknop"), [this, &tap] {
    Clip& handle = tap.GetClip("handle");
    if (IsPlayingInLabel("geenfontein", wateroppervlak)) {
      handle.PlayFrom("kraanopen");
      OnClosePopup(tap, [this] {
        if (IsPlayingInLabel("visinhetmidden", goudvis)) {
          goudvis->PlayFrom("viszwemt");
          RequestCamera("level2_fonteinaan");
        }
      });
    }
    if (IsPlayingInLabel("fonteinspuit", wateroppervlak)) handle.PlayFrom("kraandicht");
  });
}

void Level2::ArmKeyInPond() {
  OnEvent("sleutelinvijver", [this] {
    OfferToCarry(sleutelinvijverknop, sleutelonderwater, sleutelbovenwater, sleutelplek,
                 [this] { KeyOpensLock(); });
  });
}

void Level2::KeyOpensLock() {
  sleutelbovenwater->Hide();
  sleutelgat->PlayFrom(kKeyTurns);
  OnReachedEndOfAnimation(sleutelgat, [this] {
    slotgeopend = true;
    if (deurklinkgevallen) GotoNextStepNum();
  });
}

// Step 5: the shed opens, and its pliers open the mesh.
void Level2::ArmTheWayOut() {
  d("STEP 5");
  deur->PlayFrom(kDoorOpens);
  sleutelgat->Hide();
  deurklink->Hide();
  OnReachedEndOfAnimation(deur, [this] {
    OfferToCarry(tangknop, tanginschuur, tang, gaasknipplek, [this] { CutMesh(); });
  });
}

void Level2::CutMesh() {
  tang->Hide();
  gaas->PlayFrom(kMeshCut);
  OnReachedEndOfAnimation(gaas, [this] {
    OnClick(katverlaattovertuinknop, [this] {
      deur->PlayFrom("eindespel");
      OnReachedEndOfAnimation(deur, [this] { CompletedLevel(); });
    });
  });
}

}  // namespace game
