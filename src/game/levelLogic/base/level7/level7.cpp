#include "game/levelLogic/base/level7/level7.h"

#include "game/elements/text_bubble.h"
#include "game/run.h"
#include "stage/input/pointer.h"
#include "stage/stage.h"

namespace game {
namespace {

// The dog stands guard in the middle of the garden.
constexpr int kDogInTheMiddle = 25;
// The dog lies in its basket, worn out.
constexpr int kDogAsleep = 1;
// The cat waits, and may be sent to the gutter.
constexpr int kCatWaiting = 159;
// The man stands idle at the window up to here.
constexpr int kManIdleUntil = 37;
// The shed door stands open from here on.
constexpr int kShedDoorOpen = 4;
// From the fourth opening on, the bottle in the shed catches the eye.
constexpr int kOpeningsBeforeGlint = 4;
// The woman may zap up to here.
constexpr int kWomanZapsUntil = 89;
// The window, by its light.
constexpr int kLightGoingOut = 2;
constexpr int kLitWithoutMoth = 4;
constexpr int kCupboardShut = 1;

// Tails of speech bubbles, by where the box lies.
constexpr int kStraightUp = 3;
constexpr int kDownRight = 6;

}  // namespace

PackageCode Level7Code() {
  return {"levelLogic.base.Level7", SceneClassOf<Level7>(), Level7ClipClasses()};
}

void FaceThePointer(Clip& man) {
  const Point pointer = man.GlobalToLocal(theStage().pointer().position());
  if (pointer.x < 1) man.PlayFrom("mankijktnaarlinks");
  if (pointer.x > 1) man.PlayFrom("mankijktnaarrechts");
  if (pointer.y < 200) man.PlayFrom("mankijktnaarbeneden");
}

void Level7::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("wietgeroken", wietgeroken);
  field("biergeroken", biergeroken);
  field("ratgeroken", ratgeroken);
  field("rokgeroken", rokgeroken);
  field("wijkkrantjebezorgd", wijkkrantjebezorgd);
  field("puzzelopgelost", puzzelopgelost);
  field("lichtuit", lichtuit);
  field("vlinderinschuur", vlinderinschuur);
  field("vlindergevonden", vlindergevonden);
  field("maninraam", maninraam);
  field("deurgeopend", deurgeopend);
  field("telop1", telop1);
  field("telop2", telop2);
  field("telop3", telop3);
  field("telop4", telop4);
  field("volgordeKleding", volgordeKleding);
}

void Level7::Start() {
  CustomFunctions::Start();
  PlayMusic("Hondjetuinmuziek"_sound);
  ArmSounds();
  for (const Child<Clip>* hidden : {&afstandsbediening, &afstandsbedieningsleep, &bierflessleep,
                                    &scherfsleep, &scherf, &stukjedeur, &geopende_kluis}) {
    (*hidden)->Hide();
  }
  kat6->Play();  // on his way in he wakes the dog
  SetStep(1);
}

void Level7::Update() {
  CustomFunctions::Update();
  if (ventinhemd && ventinhemd->currentFrame() <= kManIdleUntil) FaceThePointer(*ventinhemd);
}

void Level7::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmTheGuard();
  if (number == 2) ArmTheRat();
  if (number == 3) ArmTheNewspaper();
  if (number == 4) ArmTheEscape();
}

void Level7::Whine() {
  PlayRandomSound(
      {"jankgeluid1"_sound, "jankgeluid2"_sound, "jankgeluid3"_sound, "jankgeluid4"_sound});
}

bool Level7::DogInTheMiddle() const { return hondje2->currentFrame() == kDogInTheMiddle; }

void Level7::ArmSounds() {
  PlaySoundOnEvent("zonweringschuiftopen", "zonweringschuiftopen"_sound, 1, Looping::kForever);
  StopSoundOnEvent("zonwering_tegen_goot2", "zonweringschuiftopen"_sound);
  PlaySoundOnEvent("zonwering_tegen_goot", "regenpijp"_sound);
  PlaySoundOnEvent("rippinvuilniszak", "rippinvuilniszak"_sound);
  PlaySoundOnEvent("baltegenhout", "baltegenhout"_sound);
  PlaySoundOnEvent("piependerat", "piependerat"_sound);
  PlaySoundOnEvent("piependekluisdeur", "piependekluisdeur"_sound);
  PlaySoundOnEvent("piependedeur", "piependedeur"_sound);
  PlaySoundOnEvent("hondruikt", "egelsnuift"_sound);
  PlaySoundOnEvent("grommendehond", "grommendehond"_sound);
  PlaySoundOnEvent("grommendehond2", "grommendehond2"_sound);
  PlaySoundOnEvent("bierspuug", "bierspuug"_sound);
  PlaySoundOnEvent("hijgendehond", "hijgendehond"_sound);
  StopSoundOnEvent("hijgendehondstopt", "hijgendehond"_sound);
  PlaySoundOnEvent("jankgeluid2", "jankgeluid5"_sound);
  PlaySoundOnEvent("hondblaf2", "hondblaf4"_sound);
  PlaySoundOnEvent("onweer2", "onweer1"_sound);
  PlaySoundOnEvent("geraas5", "geraas"_sound);
  OnEvent(
      "hondblaf1",
      [this] {
        PlayRandomSound({"hondblaf1"_sound, "hondblaf2"_sound, "hondblaf3"_sound});
      },
      kPermanent);
  OnEvent(
      "jankgeluid", [this] { Whine(); }, kPermanent);
}

// Step 1: wherever the cat heads for the gutter, the dog is there first.
void Level7::ArmTheGuard() {
  d("STEP 1");
  ArmClothesLine();
  ArmFamilyPhoto();
  ArmSafe();
  ArmSkirt();
  ArmWhine();
  ArmMeterCupboard();
  ArmLight();
  ArmMoth();
  ArmNeighbours();
  ArmGutter();
  ArmShedDoor();
  ArmBeer();
}

// Who is who, and what each of them wears.
void Level7::ArmFamilyPhoto() { OpenPopupOnClick(familiefotoknop, "popupfamiliefoto"); }

// Once the skirt lies on the lawn, the dog will have a sniff at it.
void Level7::ArmSkirt() {
  OnReachedEndOfAnimationLabel("rokvalt", rok2, [this] {
    OnClick(
        rokknop,
        [this] {
          hondje2->PlayFrom("hondjenaarjurk");
          rokgeroken = true;
        },
        kStays, [this] { return DogInTheMiddle(); });
  });
}

void Level7::ArmWhine() {
  OnClick(
      jankknop,
      [this] {
        hondjesta->PlayFrom("hondgaatjanken");
        StopSound("hijgendehond"_sound);
        Whine();
      },
      kStays, [this] { return DogInTheMiddle(); });
}

// Behind the little door on the wall is the switch for the shed's light.
void Level7::ArmMeterCupboard() {
  OnClick(
      meterkastknop, [this] { meterkastdeur->PlayFrom(2); }, kStays,
      AtFrame(meterkastdeur, kCupboardShut));
  OnReachedEndOfAnimation(meterkastdeur, [this] {
    OpenPopupOnClick(meterkastknop, "popupstoppenkast",
                     {.onOpen = [this](Popup& fuses) { OpenFuseSwitch(fuses); }});
  });
}

// The shed's window goes dark with the switch, also behind the close-up.
void Level7::ArmLight() {
  ValuesOf(*raam).playBehindPopup = true;
  OnEvent(
      "uit",
      [this] {
        PlaySound("knopgeluid"_sound);
        raam->PlayFrom(kLightGoingOut);
        lichtuit = true;
      },
      kPermanent);
  OnEvent(
      "aan",
      [this] {
        PlaySound("knopgeluid"_sound);
        lichtuit = false;
        raam->PlayFrom(vlinderinschuur ? 1 : kLitWithoutMoth);
      },
      kPermanent);
}

// A moth that circles the shed's lamp makes for the door once the lamp is out.
void Level7::ArmMoth() {
  OnEvent(
      "doodshoofdvlinder",
      [this] {
        if (lichtuit && vlinderinschuur) doodshoofdvlinder->PlayFrom(2);
      },
      kPermanent);
  OnEvent("vlinder_ontsnapt", [this] { vlinderinschuur = false; });
  OnReachedEndOfAnimation(doodshoofdvlinder, [this] {
    OpenSecretOnClick(doodshoofdvlinderknop, "popupdoodshoofdvlinder", [this] {
      vlindergevonden = true;
      GotoAndStop(raam, kLitWithoutMoth);
      GotoAndStop(meterkastdeur, kCupboardShut);
      RemoveClick(doodshoofdvlinderknop);
      RemoveClick(meterkastknop);
      doodshoofdvlinder->PlayFrom("vlinder_weg");
    });
  });
}

// The woman zaps; the man at the window wants to know what you are looking at.
void Level7::ArmNeighbours() {
  OnClick(
      vrouwzapt, [this] { vrouwvoortv->PlayFrom("vrouwzapt"); }, kStays,
      InFrames(vrouwvoortv, 1, kWomanZapsUntil));
  OnClick(
      ventinhemdknop, [this] { ventinhemd->PlayFrom("watmoetje"); }, kStays,
      InFrames(ventinhemd, 1, kManIdleUntil));
}

// The gutter is the way out, and the dog knows it.
void Level7::ArmGutter() {
  OnEvent(
      "hondjegromt", [this] { hondje2->PlayFrom(2); }, kPermanent);
  OnClick(
      katnaardakgootknop, [this] { kat6->PlayFrom("naardakgoot"); }, kStays,
      AtFrame(kat6, kCatWaiting));
  OnEvent(
      "katbijdakgoot",
      [this] {
        if (IsPlayingInLabel("hondjeinhetmidden", hondje2)) hondje2->PlayFrom("hondjegromt");
      },
      kPermanent);
  OnEvent(
      "hondjeinhetmidden",
      [this] {
        if (IsPlayingInLabel("katbijdedakgoot", kat6)) hondje2->PlayFrom("hondjegromt");
      },
      kPermanent);
  OnEvent(
      "hondjegromt3",
      [this] {
        kat6->PlayFrom("katspringtnaarachter");
        StopSound("hijgendehond"_sound);
        PlaySound("grommendehond"_sound);
      },
      kPermanent);
}

// Behind the shed door, the son; he opens it to whoever sniffs at it.
void Level7::ArmShedDoor() {
  OnClick(
      wietknop,
      [this] {
        hondje2->PlayFrom("hondjenaardeur");
        wietgeroken = true;
      },
      kStays, [this] { return DogInTheMiddle(); });
  OnEvent(
      "zoon",
      [this] {
        zoon->PlayFrom(2);
        if (++deurgeopend >= kOpeningsBeforeGlint) glansopbierfles->PlayFrom(2);
        OfferBeer();
      },
      kPermanent);
}

void Level7::OfferBeer() {
  OnEvent(
      "chillfenk",
      [this] {
        PlaySound("chillfenk"_sound);
        if (IsPopupOpen() || IsPlaying(doodshoofdvlinder)) return;
        CreateTextBubble({420, 420}, "Level7_chill",
                         {.secondsToExist = 2, .tailFrame = kStraightUp});
      },
      kPermanent);
  OnClick(
      bierflesknop,
      [this] {
        bierflessleep->Show();
        bierflesje->Hide();
        OnDragTo(bierflessleep, ventinhemd, [this] {
          ventinhemd->PlayFrom("mandrinktbier");
          if (IsPopupOpen()) ClosePopup();
        });
      },
      kStays, [this] { return zoon->currentFrame() >= kShedDoorOpen; });
}

// The man at the window takes the son's beer, and does not care for it warm.
void Level7::ArmBeer() {
  OnEvent("warmbier", [this] {
    if (IsPopupOpen()) ClosePopup();
    PlaySound("warmbier"_sound);
    CreateTextBubble({684, 42}, "Level7_beer", {.secondsToExist = 2, .tailFrame = kDownRight});
  });
  OnEvent("mandrinkt", [this] {
    if (IsPopupOpen()) ClosePopup();
    bierflessleep->Hide();
    RemoveClick(wietknop);
    RemoveClick(bierflesknop);
  });
  OnEvent("vallendbiertje", [this] {
    vallendbiertje->PlayFrom(2);
    OnReachedEndOfAnimation(vallendbiertje, [this] { GotoNextStepNum(); });
  });
  OnEvent("fleskapot", [this] {
    scherf->Show();
    PlaySound("brekendbiertje"_sound);
  });
}

// Step 2: the dropped bottle leaves a shard, and the shard opens the bag with the rat.
void Level7::ArmTheRat() {
  d("STEP 2");
  OnClick(
      wietknop, [this] { hondje2->PlayFrom("hondjenaardeur"); }, kStays,
      [this] { return DogInTheMiddle(); });
  OnEvent(
      "zoon", [this] { zoon->PlayFrom(2); }, kPermanent);
  OnClick(
      ruikbierknop,
      [this] {
        hondje2->PlayFrom("hondnaarbier");
        biergeroken = true;
      },
      kStays, [this] { return DogInTheMiddle(); });
  ArmBag();
  ArmReturns();
}

void Level7::ArmBag() {
  OnClick(scherfknop, [this] {
    scherfsleep->Show();
    scherf->Hide();
    OnDragTo(scherfsleep, vuilniszak, [this] {
      scherfsleep->Hide();
      vuilniszak->PlayFrom("zakgaatopen");
    });
  });
  OnReachedEndOfAnimationLabel("zakgaatopen", vuilniszak, [this] {
    OnClick(ratknop, [this] { vuilniszak->PlayFrom("ratrentweg"); });
  });
  OnEvent("hondjekijktom", [this] {
    if (IsPlayingInLabel("hondjeinhetmidden", hondje2)) hondje2->PlayFrom("hondjekijktom");
  });
  OnReachedEndOfAnimationLabel("ratrentweg", vuilniszak, [this] {
    OnClick(
        hondnaarratknop,
        [this] {
          hondje2->PlayFrom("hondnaarrat");
          ratgeroken = true;
        },
        kStays, [this] { return DogInTheMiddle(); });
  });
  OnEvent(
      "ratkruiptweg", [this] { vuilniszak->PlayFrom("ratkruiptweg"); }, kPermanent);
  OnEvent(
      "ratkomtweertevoorschijn", [this] { vuilniszak->PlayFrom("ratkomtweertevoorschijn"); },
      kPermanent);
}

// Having smelled all four, the dog is done, for the moment.
void Level7::ArmReturns() {
  OnEvent(
      "hondjeterug",
      [this] {
        if (ratgeroken && wietgeroken && biergeroken && rokgeroken && !wijkkrantjebezorgd) {
          GotoStep(3);
        }
      },
      kPermanent);
}

// Step 3: the neighbourhood paper drops through the letterbox, and the dog sees to it.
void Level7::ArmTheNewspaper() {
  d("STEP 3");
  wijkkrantjebezorgd = true;
  hondje2->PlayFrom("hondjeheeftallesgeroken");
  vuilniszak->PlayFrom("ratkomtweertevoorschijn");
  OnSecondsPassed(10, [this] { brievenbus->PlayFrom(2); });
  OnEvent("wijkkrantjebezorgd", [this] { PlaySound("brievenbuskleppert"_sound); });
  OnEvent("hondnaarbinnen", [this] {
    hondje2->PlayFrom("hondnaarbinnen");
    StopSound("hijgendehond"_sound);
  });
  OnEvent("papierverscheurd", [this] { brievenbus->PlayFrom("papierverscheurd"); });
  OnEvent("man_is_weg", [this] { maninraam = false; });
  ArmJigsaw();
  OnEvent("puzzelopgelost", [this] { puzzelopgelost = true; });
}

// Step 4: the remote rolls out the awning, over which the cat gets to the tree.
void Level7::ArmTheEscape() {
  d("STEP 4");
  GotoAndStop(hondje2, kDogAsleep);
  RemoveClick(familiefotoknop);
  afstandsbedieningsleep->Show();
  OnDragTo(afstandsbedieningsleep, afstandsbedieningplek, [this] { RollOutAwning(); });
  OnReachedEndOfAnimationLabel("zonweringgaatopen", zonwering, [this] {
    OnClick(katnaardakgootknop, [this] {
      zonwering->PlayFrom("katoverzonwering");
      kat6->Hide();
    });
  });
  OnEvent("zonweringgevallen", [this] {
    vrouwvoortv->PlayFrom(2);
    afstandsbediening->Hide();
  });
  OnEvent("hondbangvoorkat", [this] {
    hondje2->PlayFrom("hondbangvoorkat");
    stukjedeur->Show();
  });
  OnReachedEndOfAnimationLabel("katoverzonwering", zonwering, [this] {
    OnClick(katnaarboomknop, [this] { zonwering->PlayFrom("katlooptnaarboom"); });
  });
  ArmTheStorm();
  OnReachedEndOfAnimationLabel("katlooptnaarboom", zonwering, [this] { CompletedLevel(); });
}

void Level7::RollOutAwning() {
  afstandsbediening->Show();
  afstandsbediening->PlayFrom(2);
  OnSecondsPassed(1.5, [this] {
    zonwering->PlayFrom(2);
    // A moth that was let out and never looked at goes its way.
    if (!vlindergevonden && !vlinderinschuur) {
      doodshoofdvlinder->PlayFrom("vlinder_weg");
      RemoveClick(doodshoofdvlinderknop);
    }
  });
}

// The storm the garden has been waiting for, and everyone back in their place.
void Level7::ArmTheStorm() {
  OnEvent("onweer", [this] {
    fadeenweer->PlayFrom("onweer");
    raam->Hide();
  });
  OnEvent("ratrentweerterug", [this] {
    vuilniszak->PlayFrom("ratrentweerterug");
    PlaySound("Windkort"_sound);
  });
  OnEvent("vrouwkijktweertv", [this] { GotoAndStop(vrouwvoortv, 1); });
  OnEvent("hondjekijktomdehoek", [this] { hondje2->PlayFrom("hondjekijktomdehoek"); });
}

}  // namespace game
