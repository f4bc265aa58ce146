#include "game/levelLogic/base/level9/level9.h"

namespace game {
namespace {

// Frames that the hotspots wait for.
constexpr int kCatAtTheFence = 81;
constexpr int kCatUnderTableDozes = 55;  // the last frame before he looks up
constexpr int kPikeLurks = 146;          // the last frame before it moves
constexpr int kFishermanWaits = 1;
constexpr int kFishermanHasCast = 90;
constexpr int kBiteThatHooksTheBoot = 3;
constexpr int kCroaksForTheChorus = 3;

}  // namespace

PackageCode Level9Code() {
  return {"levelLogic.base.Level9", SceneClassOf<Level9>(), Level9ClipClasses()};
}

void Level9::Start() {
  CustomFunctions::Start();
  PlayMusic("muzieklevelwoonboot"_sound);
  katbijsloot->Play();
  SetStep(1);
}

void Level9::SetStep(int number) {
  CustomFunctions::SetStep(number);
  if (number == 1) ArmTheDitch();
  if (number == 2) ArmFirstRun();
  if (number == 3) ArmSecondRun();
  if (number == 4) ArmTheBoot();
  if (number == 5) ArmTheSwim();
}

void Level9::ListSavedFields(SavedFields& field) {
  CustomFunctions::ListSavedFields(field);
  field("witte_eend_vooraan", witte_eend_vooraan);
  field("bruine_eend_vooraan", bruine_eend_vooraan);
  field("zwarte_eend_vooraan", zwarte_eend_vooraan);
  field("gevlekte_eend_vooraan", gevlekte_eend_vooraan);
  field("mandarijneend_vooraan", mandarijneend_vooraan);
  field("kikkerkwaak", kikkerkwaak);
  field("witte_eend_gegeten", witte_eend_gegeten);
  field("bruine_eend_gegeten", bruine_eend_gegeten);
  field("gevlekte_eend_gegeten", gevlekte_eend_gegeten);
  field("mandarijneend_gegeten", mandarijneend_gegeten);
  field("zwarte_eend_gegeten", zwarte_eend_gegeten);
  field("een_eend_zwemt", een_eend_zwemt);
  field("visser_beet", visser_beet);
}

// Step 1: the cat comes out of the hedge and follows a frog along the ditch, into the ducks.
void Level9::ArmTheDitch() {
  d("STEP 1");
  ArmSounds();
  ArmBystanders();
  ArmCatsWay();
}

void Level9::ArmSounds() {
  PlaySoundOnEvent("kikker_kwaakt", "kikkerkwaak1"_sound);
  PlaySoundOnEvent("eenden_gekwaak", "eenden1"_sound);
  PlaySoundOnEvent("plons11", "gespetter"_sound, 0.1);
  PlaySoundOnEvent("heelkleineplons", "heelkleineplons"_sound);
  PlaySoundOnEvent("plons12", "plonslaars"_sound);
  PlaySoundOnEvent("plons13", "plonskat"_sound);
  PlaySoundOnEvent("plons8", "plonssnoek"_sound);
  PlaySoundOnEvent("Jaws", "snoek6"_sound);
  PlaySoundOnEvent("katmauw", "katmauw"_sound);
  PlaySoundOnEvent("piepgeluid", "piepgeluidkort"_sound);
  PlaySoundOnEvent("ijsvogel_roept", "ijsvogel2"_sound);
  const auto munch = [this] {
    PlayRandomSound({"eend_eet"_sound, "eend_eet2"_sound, "eend_eet3"_sound});
  };
  OnEvent("eend_eet", munch, kPermanent);
}

// What may be poked at along the way: the breakfast table, the dragonfly, the fisherman, the dog
// and the pike.
void Level9::ArmBystanders() {
  OpenPopupOnClick(ontbijttafelknop, "popupontbijttafel");
  OnClick(
      libellebijslootknop,
      [this] {
        ValuesOf(*libellebijsloot).framesPerTick = 8;
        OnSecondsPassed(0.3, [this] { ValuesOf(*libellebijsloot).framesPerTick = 1; });
      },
      kStays);
  OnClick(
      visserknop, [this] { visserzit->PlayFrom(2); }, kStays, AtFrame(visserzit, kFishermanWaits));
  OnClick(
      hondjebijslootknop, [this] { hondje_bij_sloot2->PlayFrom(2); }, kStays,
      AtFrame(hondje_bij_sloot2, 1));
  ArmPike(snoekknop);
}

// A tap on the lurking pike makes it dart at the surface.
void Level9::ArmPike(DisplayObject& hotspot) {
  const auto dart = [this] {
    vis->PlayFrom("snoek_beweegt");
    PlaySound("desnoekkort"_sound);
  };
  OnClick(hotspot, dart, kStays, InFrames(vis, 1, kPikeLurks));
}

// Each tap on the cat takes him a little further, until he lies low under the breakfast table.
void Level9::ArmCatsWay() {
  OnReachedEndOfAnimationLabel("kat_komt_tuin_uit", katbijsloot, [this] {
    OnClick(Zephknop1, [this] { katbijsloot->PlayFrom("kat_naar_schutting"); });
  });
  OnReachedEndOfAnimationLabel("kat_naar_schutting", katbijsloot, [this] {
    OnClick(Zephknop2, [this] { katbijsloot->PlayFrom("kat_volgt_kikker"); });
  });
  OnEvent("eenden_weg", [this] {
    eenden->PlayFrom(2);
    OnReachedEndOfAnimationLabel("eenden_wachten", eenden, [this] { GotoNextStepNum(); });
  });
  OnEvent(
      "meisje_bij_raam", [this] { meisjeinwoonboot->PlayFrom(2); }, kPermanent);
  OnEvent("raam_open",
          [this] { OnSecondsPassed(1, [this] { meisjeinwoonboot->PlayFrom("raam_open"); }); });
  ArmFrog();
  OnReachedEndOfAnimationLabel("kat_volgt_kikker", katbijsloot, [this] {
    OnClick(Zephknop3, [this] { katbijsloot->PlayFrom("kat_volgt_kikker_2"); });
  });
  OnReachedEndOfAnimationLabel("kat_volgt_kikker_2", katbijsloot, [this] {
    OnClick(
        Zephknop4, [this] { katondertafel->PlayFrom("kat_kijkt_op"); }, kStays,
        InFrames(katondertafel, 1, kCatUnderTableDozes));
  });
}

// The frog croaks at every tap; the third brings in the whole ditch.
void Level9::ArmFrog() {
  OnClick(
      kikkerknopje,
      [this] {
        PlayRandomSound({"kikkerkwaak2"_sound, "kikkerkwaak3"_sound});
        if (++kikkerkwaak == kCroaksForTheChorus) PlaySound("kikkerkoor"_sound);
      },
      kStays, AtFrame(katbijsloot, kCatAtTheFence));
}

// Step 4: the ducks have woken the fisherman, who casts until he lands a boot by the cat.
void Level9::ArmTheBoot() {
  d("STEP 4");
  RemoveClick(Zephknop4);
  visserzit->PlayFrom("visser_verlegt_hengel");
  OnReachedEndOfAnimationLabel("visser_verlegt_hengel", visserzit, [this] {
    OnClick(visserknop, [this] { visserzit->PlayFrom("visser_gooit_hengel_uit"); });
  });
  OnReachedEndOfAnimationLabel("visser_gooit_hengel_uit", visserzit, [this] {
    OnClick(
        visserknop,
        [this] {
          const bool hooked = ++visser_beet == kBiteThatHooksTheBoot;
          visserzit->PlayFrom(hooked ? "visser_vangt_laars" : "visser_heeft_beet");
        },
        kStays, AtFrame(visserzit, kFishermanHasCast));
  });
  OnEvent("laars_bij_Zeph", [this] { katbijsloot->PlayFrom("laars_bij_kat"); });
  OnEvent("laars_valt_bij_Zeph", [this] {
    katbijsloot->PlayFrom("laars_valt_bij_kat");
    OnClick(visserknop2, [this] {
      visserzit->PlayFrom("visser_gaat_zitten");
      katbijsloot->PlayFrom("kreeft_uit_laars");
    });
  });
  OnReachedEndOfAnimationLabel("kreeft_uit_laars", katbijsloot, [this] { GotoNextStepNum(); });
}

Clip& Level9::DuckClip(const Duck& duck) const { return eenden->Get<Clip>(duck.clip); }

bool Level9::HasDuck(const Duck& duck) const {
  return eenden && eenden->Find<Clip>(duck.clip) != nullptr;
}

}  // namespace game
