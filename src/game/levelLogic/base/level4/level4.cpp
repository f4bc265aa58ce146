#include "game/levelLogic/base/level4/level4.h"

#include <string>
#include <utility>

#include "game/elements/text_bubble.h"

namespace game {
namespace {

// Frames that the hotspots wait for.
constexpr int kCatCrouchesByTree = 188;
constexpr int kCooingDoneOrNot = 1;
constexpr int kSparrowStillInHedge = 96;
constexpr int kOpaAtEase = 162;
constexpr int kWormOnTheGround = 125;
constexpr int kHawkSitsStill = 1;

// Where a bird starts its visit.
constexpr int kComes = 2;
constexpr int kSparrowComes = 97;

constexpr int kSevenFeedings = 7;

// The cat at the hedge, and the bubble's box down and to the left of him.
constexpr Point kCatAtHedge{1275, 665};
constexpr int kDownLeft = 8;

}  // namespace

PackageCode Level4Code() {
  return {"levelLogic.base.Level4", SceneClassOf<Level4>(), Level4ClipClasses()};
}

void Level4::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("vogelaantal", vogelaantal);
  field("geheimnietgevonden", geheimnietgevonden);
  field("Zephweg", Zephweg);
  field("wormgegeten", wormgegeten);
  field("merelgezien", merelgezien);
  field("roodborstgezien", roodborstgezien);
  field("puttergezien", puttergezien);
  field("huismusgezien", huismusgezien);
  field("zanglijstergezien", zanglijstergezien);
  field("pimpelmeesgezien", pimpelmeesgezien);
  field("duifgezien", duifgezien);
  field("koolmeesgezien", koolmeesgezien);
}

void Level4::Start() {
  CustomFunctions::Start();
  PlayMusic("vogeltuinmuziek"_sound);
  boomkruinlinks->Hide();
  boomkruinrechts->Hide();
  kat4->Play();  // in through the gap, and it sits down
  SetStep(1);
}

void Level4::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmTheFeedings();
  if (number == 2) ArmTheHawk();
  if (number == 3) ArmTheDeparture();
}

// Step 1: every food brings its own bird, and the grandfather spots each one.
void Level4::ArmTheFeedings() {
  d("STEP 1");
  ArmSounds();
  ArmPigeonAtWindow();
  ArmSparrow();
  ArmBirdBook();
  ArmMagpie();
  ArmGrandparents();
  ArmCatsProwl();
  ArmWorm();
  ArmSunflower();
  ArmSnail();
  ArmWindow();
  ArmBread();
  ArmPeanuts();
}

void Level4::ArmSounds() {
  const std::pair<const char*, SoundClass> kEventSounds[] = {
      {"vuilnisbak", "vuilnisbak"_sound},
      {"hey2", "hey2"_sound},
      {"vogelvleugels2", "vogelvleugels2"_sound},
      {"gieter", "gietergeluid"_sound},
      {"geruis", "geruis"_sound},
      {"tikgeluid", "tikgeluid"_sound},
  };
  for (const auto& [event, sound] : kEventSounds) PlaySoundOnEvent(event, sound);
  const auto chatter = [this] {
    PlayRandomSound({"eksterroepkort1"_sound, "eksterroepkort2"_sound, "eksterroepkort3"_sound});
  };
  OnEvent("eksterroepkort", chatter, kPermanent);
}

// A pigeon sits on the neighbours' sill and coos, and the window stays shut.
void Level4::ArmPigeonAtWindow() {
  OnClick(
      raamburenopenknop,
      [this] {
        koerende_duif->PlayFrom(2);
        PlaySound("duifgekoer2"_sound);
      },
      kStays, AtFrame(koerende_duif, kCooingDoneOrNot));
}

// A sparrow in the hedge chirps when tapped, until the sunflower draws it out.
void Level4::ArmSparrow() {
  OnClick(
      musknop,
      [this] {
        huismus->PlayFrom("mus_tjilpt");
        PlaySound("mus"_sound, 0.1);
      },
      kStays, InFrames(huismus, 1, kSparrowStillInHedge));
}

// The bird book ticks the birds that have come, not those still on their way.
void Level4::ArmBirdBook() {
  OpenPopupOnClick(vogelboekjeknop, "popupvogelboek",
                   {.onOpen = [this](Popup& book) { TickBirdsSeen(book); }});
}

void Level4::TickBirdsSeen(Popup& book) {
  struct Tick {
    const char* name;
    bool Level4::*seen;
  };
  static constexpr Tick kTicks[] = {
      {"vinkjemerel", &Level4::merelgezien},
      {"vinkjehuismus", &Level4::huismusgezien},
      {"vinkjepimpelmees", &Level4::pimpelmeesgezien},
      {"vinkjeduif", &Level4::duifgezien},
      {"vinkjekoolmees", &Level4::koolmeesgezien},
      {"vinkjeroodborst", &Level4::roodborstgezien},
      {"vinkjezanglijster", &Level4::zanglijstergezien},
      {"vinkjeputter", &Level4::puttergezien},
  };
  for (const Tick& tick : kTicks) {
    if (!(this->*tick.seen)) book.Get<Clip>(tick.name).Hide();
  }
}

// The magpie holds the feeding board until something lands on it or the cat comes near.
void Level4::ArmMagpie() {
  OnClick(
      eksteraanklikknop, [this] { eksterzoektenkijkt->PlayFrom("eksterschrikt"); }, kStays);
}

void Level4::DriveMagpieOff() {
  if (!IsPlayingInLabel("ekster_op_voederplank", *eksterinvogeltuin)) return;
  eksterinvogeltuin->PlayFrom(2);
  RemoveClick(eksteraanklikknop);
}

// Grandpa raises his binoculars at every bird; Grandma has her eye on the cat.
void Level4::ArmGrandparents() {
  OnClick(
      opaknop, [this] { opa->PlayFrom("opazietiets"); }, kStays, InFrames(opa, 1, kOpaAtEase));
}

// The cat slinks across the lawn to the tree, and Grandma does not like it.
void Level4::ArmCatsProwl() {
  OnReachedEndOfAnimationLabel("katkomtvogeltuinbinnen", *kat4, [this] {
    OnClick(katinvogeltuinknop, [this] {
      kat4->PlayFrom("katsluipt");
      if (IsPlayingInLabel("ekster_op_voederplank", *eksterinvogeltuin)) {
        RemoveClick(eksteraanklikknop);
      }
    });
  });
  OnEvent("appel_zichtbaar", [this] { PutOutApple(); });
  OnEvent("vrouwkijktnaarkat", [this] { oudevrouw2->PlayFrom("vrouwkijktnaarkat"); });
  OnEvent("ekstervliegtweg", [this] {
    if (IsPlayingInLabel("ekster_op_voederplank", *eksterinvogeltuin)) {
      eksterinvogeltuin->PlayFrom(2);
    }
  });
  OnEvent(
      "opazietiets", [this] { opa->PlayFrom("opazietiets"); }, kPermanent);
  OnClick(
      vrouwtjeknop, [this] { oudevrouw2->PlayFrom("vrouwbeweegtwat"); }, kStays,
      AtFrame(kat4, kCatCrouchesByTree));
  OnClick(
      katinvogeltuinknop2, [this] { kat4->PlayFrom("katsluiptnaarrechts"); }, kStays,
      AtFrame(kat4, kCatCrouchesByTree));
  OnEvent(
      "vrouwarmenomhoog", [this] { oudevrouw2->PlayFrom("vrouwarmenomhoog"); }, kPermanent);
}

// Once the cat has moved off it, the apple in the grass can go to the feeding place: a blackbird.
void Level4::PutOutApple() {
  OnClick(appelsleepknop, [this] {
    appelsleep->StopAt(2);
    appel->Hide();
    OnDragTo(*appelsleep, *voederplek, [this] {
      appelsleep->Hide();
      appel->Show();
      appel->PlayFrom(2);
      DriveMagpieOff();
      BirdComes(4, *merel2, kComes, &Level4::merelgezien);
      CountFeeding();
    });
  });
}

// The gnome steps off the worm he was standing on: a robin.
void Level4::ArmWorm() {
  OnClick(kabouterknop, [this] { tuinkabouter->PlayFrom(2); });
  OnReachedEndOfAnimationLabel("kabouterloopt", *tuinkabouter, [this] {
    OnClick(wormsleepknop, [this] {
      wormsleep->StopAt(2);
      regenworm->Hide();
      OnDragTo(*wormsleep, *voederplek, [this] {
        wormsleep->Hide();
        regenworm->Show();
        regenworm->PlayFrom("wormopvoedertafel");
        DriveMagpieOff();
        BirdComes(7, *roodborst2, kComes, &Level4::roodborstgezien);
        CountFeeding();
      });
    });
  });
}

// The sunflower lifts its head to the sun: a goldfinch for the seeds, a sparrow for the crumbs.
void Level4::ArmSunflower() {
  OnClick(zonnebloemknop, [this] {
    zonnebloem->PlayFrom(3);
    BirdComes(7, *putter, kComes, &Level4::puttergezien, kSaves);
    BirdComes(10, *huismus, kSparrowComes, &Level4::huismusgezien);
    CountFeeding();
  });
}

// The snail comes out of its shell: a song thrush, who knows what to do with it.
void Level4::ArmSnail() {
  OnClick(slakknop, [this] {
    slak->PlayFrom(2);
    BirdComes(5, *zanglijster, kComes, &Level4::zanglijstergezien, kSaves);
    CountFeeding();
  });
  OnEvent("slak_weg", [this] { slak->Hide(); });
}

// With the pigeon off the sill the window opens, and the neighbours' watering can fills the
// bath: a blue tit.
void Level4::ArmWindow() {
  OnEvent("raamkanopen", [this] {
    raamburen->PlayFrom(2);
    OnClick(raamburenopenknop, [this] { raamburen->PlayFrom("raamklaptopen"); });
  });
  OnReachedEndOfAnimationLabel("raamklaptopen", *raamburen, [this] {
    OnClick(raamburenopenknop, [this] {
      gietersleep->StopAt(2);
      gieter->Hide();
      OnDragTo(*gietersleep, *waterplek, [this] {
        gietersleep->Hide();
        gieter->Show();
        gieter->PlayFrom(2);
        BirdComes(7, *pimpelmeesje, kComes, &Level4::pimpelmeesgezien);
        CountFeeding();
      });
    });
  });
}

// Stale bread under the bin's lid: the pigeon leaves the sill for it at once.
void Level4::ArmBread() {
  OnClick(dekselknop, [this] { deksel->PlayFrom(2); });
  OnReachedEndOfAnimationLabel("dekselvalt", *deksel, [this] {
    OnClick(dekselknop, [this] {
      broodsleep->StopAt(2);
      RemoveClick(raamburenopenknop);
      brood->Hide();
      OnDragTo(*broodsleep, *voederplek, [this] {
        DriveMagpieOff();
        broodsleep->Hide();
        brood->Show();
        brood->PlayFrom(2);
        duif->PlayFrom(kComes);
        duifgezien = true;
        CountFeeding();
      });
    });
  });
}

// A net of peanuts by the door: a great tit, which counts once it swings on it.
void Level4::ArmPeanuts() {
  OnClick(pindanetsleepknop, [this] {
    pindanetsleep->StopAt(2);
    pindanetje->Hide();
    OnDragTo(*pindanetsleep, *voederplek, [this] {
      pindanetje->Show();
      pindanetsleep->StopAt(3);
      pindanetje->PlayFrom(2);
      BirdComes(5, *koolmees, kComes, &Level4::koolmeesgezien);
      OnEvent("pindanetjebeweegt", [this] {
        pindanetje->PlayFrom(2);
        CountFeeding();
      });
    });
  });
}

void Level4::BirdComes(double seconds, Clip& bird, int frame, bool Level4::*seen, Saving saving) {
  OnSecondsPassed(seconds, [this, &bird, frame, seen, saving] {
    bird.PlayFrom(frame);
    this->*seen = true;
    if (saving == kSaves) SaveGame();
  });
}

void Level4::CountFeeding() {
  if (++vogelaantal == kSevenFeedings) GotoNextStepNum();
}

// Step 2: the music dies away, and a sparrowhawk comes to see what all the fuss is about.
void Level4::ArmTheHawk() {
  FadeMusicTo(0, 15);
  RemoveClick(katinvogeltuinknop2);
  RemoveClick(opaknop);
  RemoveClick(vrouwtjeknop);
  OnEvent(
      "opazietiets", [this] { opa->PlayFrom("opazietiets"); }, kPermanent);
  ArmHawksArrival();
  ArmHawksFlight();
  ArmHoopoe();
  ArmHawkInTree();
}

void Level4::ArmHawksArrival() {
  OnSecondsPassed(10, [this] { RemoveClick(vogelboekjeknop); });
  OnSecondsPassed(13, [this] {
    if (IsPopupOpen()) ClosePopup();
    OnSecondsPassed(3, [this] {
      sperwer->PlayFrom(2);
      PlaySound("desperwerlang"_sound);
    });
  });
  OnReachedEndOfAnimation(*sperwer, [this] { GotoNextStepNum(); });
  OnEvent("sperwer1", [this] { BirdsFlee(); });
}

// Everything with feathers makes for the trees; the snail, whom the thrush dropped, is back.
void Level4::BirdsFlee() {
  LockInteraction();
  merel2->Hide();
  roodborst2->PlayFrom("roodborstvliegtweg");
  duif->PlayFrom("duifvliegtweg");
  putter->PlayFrom("puttervliegtweg");
  regenworm->PlayFrom("wormopgrond");
  pimpelmeesje->PlayFrom("pimpelmeesvliegtweg");
  boomkruinrechts->Show();
  OpaLooks(3);
  koolmees->PlayFrom("koolmeesvliegtweg");
  kat4->PlayFrom("katbangvoorsperwer");
  GotoAndStop(*oudevrouw2, "vrouwzietsperwer");
  zanglijster->PlayFrom("zanglijster_vliegt_weg");
  huismus->PlayFrom("mus_vliegt_weg");
  slak->Show();
  slak->PlayFrom("slak_weer_tevoorschijn");
}

// Grandpa follows the hawk round the garden with his binoculars.
void Level4::ArmHawksFlight() {
  OnEvent("sperwer2", [this] { OpaLooks(4); });
  OnEvent("sperwer3", [this] { OpaLooks(3); });
  OnEvent("sperwer4", [this] { OpaLooks(2); });
  OnEvent("sperwer5", [this] {
    boomkruinrechts->Hide();  // the hidden birds flit across to the other tree
    boomkruinlinks->Show();
    OpaLooks(3);
  });
  OnEvent("sperwer6", [this] { GotoAndStop(*oudevrouw2, "vrouwzietsperwer"); });
  OnEvent("sperwer7", [this] { OpaLooks(1); });
  OnEvent("sperwer8", [this] {
    OpaLooks(1);
    GotoAndStop(*oudevrouw2, "vrouwzietsperwer");
  });
  OnEvent("sperwer9", [this] { OpaLooks(4); });
  OnEvent("sperwer10", [this] { OpaLooks(4); });
  OnEvent("sperwer11", [this] { OpaLooks(3); });
  OnEvent("sperwer12", [this] { OpaLooks(2); });
  OnEvent("sperwer13", [this] {
    OpaLooks(3);
    PlaySound("desperwerkort"_sound);
    UnlockInteraction();
  });
}

void Level4::OpaLooks(int way) { GotoAndStop(*opa, "opakijktnaarsperwer" + std::to_string(way)); }

// The worm that fell in the fright, put out once more, brings a bird nobody expected.
void Level4::ArmHoopoe() {
  OnClick(
      regenwormknop,
      [this] {
        geheimnietgevonden = false;
        wormsleep2->StopAt(2);
        regenworm->Hide();
        OnDragTo(*wormsleep2, *voederplek, [this] {
          wormsleep2->Hide();
          regenworm->Show();
          regenworm->PlayFrom("wormopvoedertafel");
          OnSecondsPassed(3, [this] { vliegendehop->PlayFrom(2); });
        });
      },
      kStays, [this] { return regenworm && regenworm->currentFrame() >= kWormOnTheGround; });
  OnEvent("hopmetworm", [this] {
    regenworm->Hide();
    wormgegeten = true;
    if (Zephweg) opa->PlayFrom("opazietiets");
  });
  OnEvent("hopmetkuif", [this] {
    OpenSecretPopup("popuphop", [this] {
      vliegendehop->PlayFrom("hop_vliegt_weg");
      geheimnietgevonden = true;
    });
  });
  OnReachedEndOfAnimationLabel("hop_vliegt_weg", *vliegendehop, [this] {
    if (Zephweg) CompletedLevel();
  });
}

// The hawk settles in the treetop, where a tap makes it glare.
void Level4::ArmHawkInTree() {
  OnEvent("sperwer14", [this] {
    oudevrouw2->PlayFrom("vrouwzietsperwerinboom");
    OpaLooks(1);
  });
  OnEvent("sperwer15", [this] {
    GotoAndStop(*kat4, "katachterboom");
    FadeMusicTo(1, 10);
    OnClick(
        sperwerknop, [this] { sperwerinboomtop->PlayFrom(2); }, kStays,
        AtFrame(sperwerinboomtop, kHawkSitsStill));
  });
}

// Step 3: the cat tries the hedge, and takes the long way round to the ditch.
void Level4::ArmTheDeparture() {
  d("STEP 4");
  ArmCatLeaves();
  ArmHawkLeaves();
  ArmHedge();
}

void Level4::ArmCatLeaves() {
  OnClick(katinvogeltuinknop2, [this] { kat4->PlayFrom("katverlaattuin"); });
  OnEvent("vrouwtjezietkat2", [this] {
    oudevrouw2->PlayFrom("vrouwtjezietkat2");
    slak->PlayFrom("slak_kruipt_weg");
  });
  // The cat bats at the worm on his way, unless the hoopoe has it or is coming for it.
  OnEvent("wormweg", [this] {
    if (geheimnietgevonden) regenworm->Hide();
  });
  OnEvent("wormweg2", [this] {
    if (geheimnietgevonden && !wormgegeten) regenworm->Show();
  });
}

// Grandma's shout sends the hawk off.
void Level4::ArmHawkLeaves() {
  OnEvent("sperwerknopweg", [this] { RemoveClick(sperwerknop); });
  OnEvent("sperwervliegtweg", [this] { sperwer->PlayFrom("sperwervliegtweg"); });
  OnEvent("sperwer16", [this] { GotoAndStop(*opa, 1); });
}

void Level4::ArmHedge() {
  OnEvent("tekst_haag_te_dicht", [this] {
    if (auto bubble = CreateTextBubble(kCatAtHedge, "Level4_hedge", {.secondsToExist = 3})) {
      bubble->SetTail(kDownLeft);
    }
    OnSecondsPassed(3.5, [this] {
      if (auto bubble = CreateTextBubble(kCatAtHedge, "Level4_further", {.secondsToExist = 3})) {
        bubble->SetTail(kDownLeft);
      }
    });
  });
  OnEvent("Zeph_naar_sloot", [this] { ReachDitch(); });
}

// The garden ends here, unless a hoopoe is still to come.
void Level4::ReachDitch() {
  Zephweg = true;
  if (geheimnietgevonden) CompletedLevel();
}

}  // namespace game
