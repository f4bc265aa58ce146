#include "game/elements/text_bubble.h"
#include "game/levelLogic/base/level9/level9.h"

namespace game {
namespace {

// A tap on a swimming cat doubles his pace for one stroke.
constexpr double kStrokePace = 2;
constexpr double kNormalPace = 1;

constexpr double kSecondsIndoors = 23;
constexpr double kSecondsToTowel = 9;

// Tails of speech bubbles, by where the box lies.
constexpr int kUpRight = 1;
constexpr int kUpLeft = 2;

}  // namespace

// Step 5: the crayfish, the ditch, the pike, and a towel.
void Level9::ArmTheSwim() {
  d("STEP 5");
  ArmCrayfish();
  OnEvent("tekst", [this] {
    const Ref<TextBubble> bubble =
        CreateTextBubble({570, 655}, "Level9_swim", {.secondsToExist = 4, .tailFrame = kUpRight});
    bubble->SetTail(kUpLeft);
  });
  OnEvent("kat_zwemt_naar_links", [this] { ArmStroke("zwemknop1", "zwemmende_kat_langzaam"); });
  OnEvent(
      "weer_langzaam", [this] { SetSwimSpeed(kNormalPace); }, kPermanent);
  EndLegOn("kat_zwemt_niet_naar_links", "zwemknop1");
  OnEvent("kat_zwemt_naar_voren", [this] { ArmStroke("zwemknop2", "zwemmendekatnaarvoren"); });
  EndLegOn("kat_zwemt_niet_naar_voren", "zwemknop2");
  OnEvent("kat_zwemt_naar_rechts", [this] { ArmStroke("zwemknop3", "zwemmende_kat_langzaam"); });
  EndLegOn("kat_zwemt_niet_naar_rechts", "zwemknop3");
  OnEvent("kat_zwemt_naar_achteren",
          [this] { ArmStroke("zwemknop4", "zwemmendekatnaarachteren"); });
  EndLegOn("kat_zwemt_niet_meer", "zwemknop4", kPermanent);
  OnEvent("raam_open2", [this] { meisjeinwoonboot->PlayFrom("raam_open"); });
  ArmRescue();
  ArmWhileIndoors();
  ArmDeparture();
}

// Tapped once more, the cat under the table meets the crayfish, and then the water.
void Level9::ArmCrayfish() {
  OnClick(Zephknop4, [this] {
    katbijsloot->PlayFrom("kreeft_valt_kat_aan");
    RemoveClick(snoekknop);
    RemoveClick(visserknop);
    RemoveClick(visserknop2);
    FadeMusicTo(0, 5);
  });
}

void Level9::ArmStroke(const std::string& hotspot, const std::string& stroke) {
  const auto paddle = [this, stroke] {
    SetSwimSpeed(kStrokePace);
    katbijsloot->Get<Clip>(stroke).PlayFrom(2);
  };
  OnClick(Get<Button>(hotspot), paddle, kStays, [this, stroke] {
    const Clip* clip = katbijsloot->Find<Clip>(stroke);
    return clip && clip->currentFrame() == 1;
  });
}

void Level9::EndLegOn(const std::string& event, const std::string& hotspot, Repeat repeat) {
  OnEvent(
      event,
      [this, hotspot] {
        RemoveClick(Get<Button>(hotspot));
        SetSwimSpeed(kNormalPace);
      },
      repeat);
}

void Level9::SetSwimSpeed(double framesPerTick) {
  ValuesOf(*katbijsloot).framesPerTick = framesPerTick;
}

// Out of the water, just ahead of the pike; the girl has seen it all and comes to fetch him.
void Level9::ArmRescue() {
  OnReachedEndOfAnimationLabel("kat_en_snoek", katbijsloot, [this] {
    OnClick(Zephensnoekknop, [this] { katbijsloot->PlayFrom("kat_omhoog"); });
  });
  OnEvent("kat_kijkt_naar_snoek", [this] {
    SaveGame();
    CreateTextBubble({875, 570}, "Level9_madeIt", {.secondsToExist = 2, .tailFrame = kUpRight});
    meisjeinwoonboot->PlayFrom("meisje_ziet_eenden_eten");
    StopSound("snoek6"_sound);
    OnSecondsPassed(2.1, [this] {
      OnClick(meisjeknop, [this] {
        meisjeinwoonboot->PlayFrom("raam_dicht");
        OnSecondsPassed(2.5, [this] { meisje_en_kat->PlayFrom(2); });
      });
    });
  });
  OnEvent("meisje_pakt_kat", [this] {
    katbijsloot->PlayFrom("kat_naar_binnen");
    OnSecondsPassed(kSecondsToTowel, [this] { PlaySound("kat_wordt_gedroogd"_sound); });
    OnSecondsPassed(kSecondsIndoors, [this] { BringCatOut(); });
  });
}

void Level9::BringCatOut() {
  FadeMusicTo(1, 5);
  meisje_en_kat->PlayFrom("kat_naar_buiten");
  if (IsPopupOpen()) ClosePopup();
  ijsvogeltje->PlayFrom("ijsvogel_vliegt_weg");
  RemoveClick(ijsvogelknop);
}

// While the cat is indoors a kingfisher comes to the branch, the garden's secret, and the pike
// may be teased again.
void Level9::ArmWhileIndoors() {
  OnEvent("ijsvogel", [this] { OnSecondsPassed(6, [this] { ijsvogeltje->PlayFrom(2); }); });
  OnEvent("ijsvogel_op_tak", [this] { OpenSecretOnClick(ijsvogelknop, "popupijsvogel"); });
  OnReachedEndOfAnimationLabel("kat_naar_binnen", katbijsloot, [this] { ArmPike(snoekknop2); });
}

// Dry again, the cat jumps down and leaves, with the dog on his tail.
void Level9::ArmDeparture() {
  OnReachedEndOfAnimationLabel("kat_gaat_springen", meisje_en_kat, [this] {
    SaveGame();
    OnClick(Zephknop6, [this] {
      meisje_en_kat->PlayFrom("kat_springt");
      RemoveClick(hondjebijslootknop);
    });
  });
  OnEvent("hond_ziet_kat", [this] {
    hondje_bij_sloot->PlayFrom(2);
    PlaySound("grommendehond"_sound);
  });
  OnReachedEndOfAnimationLabel("kat_springt", meisje_en_kat, [this] {
    OnClick(Zephknop7, [this] { meisje_en_kat->PlayFrom("kat_weg"); });
  });
  OnEvent("hond_volgt_kat", [this] {
    hondje_bij_sloot->PlayFrom("hond_rent");
    visserzit->PlayFrom("visser_terug");
  });
  OnEvent("einde_level", [this] { CompletedLevel(); });
}

}  // namespace game
