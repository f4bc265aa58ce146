#include "game/levelLogic/base/level9/level9.h"

namespace game {
namespace {

using Duck = Level9::Duck;
using Feed = Level9::Feed;

// In the order in which the script arms them.
const Duck kWhite{"witte_eend_wacht_op_voer", "witteeendknop", "witte_eend",
                  &Level9::witte_eend_vooraan, &Level9::witte_eend_gegeten};
const Duck kMandarin{"mandarijneend_wacht_op_voer", "mandarijneendknop", "mandarijneend",
                     &Level9::mandarijneend_vooraan, &Level9::mandarijneend_gegeten};
const Duck kBrown{"bruine_eend_wacht_op_voer", "bruineeendknop", "bruine_eend",
                  &Level9::bruine_eend_vooraan, &Level9::bruine_eend_gegeten};
const Duck kBlack{"zwarte_eend_wacht_op_voer", "zwarteeendknop", "zwarte_eend",
                  &Level9::zwarte_eend_vooraan, &Level9::zwarte_eend_gegeten};
const Duck kSpotted{"gevlekte_eend_wacht_op_voer", "gevlekteeendknop", "gevlekte_eend",
                    &Level9::gevlekte_eend_vooraan, &Level9::gevlekte_eend_gegeten};

const std::array<const Duck*, 5> kDucks = {&kWhite, &kMandarin, &kBrown, &kBlack, &kSpotted};
// The order in which their hotspots go once all have eaten.
const std::array<const Duck*, 5> kDucksLeaving = {&kWhite, &kBlack, &kBrown, &kSpotted, &kMandarin};

// Each duck its own feed, thrown in this order.
const std::array<Feed, 5> kFeeds = {{
    {"wit_brood", "meisjewitbrood", kWhite},
    {"bruin_brood", "meisjebruinbrood", kBrown},
    {"zwart_brood", "meisjezwartbrood", kBlack},
    {"mandarijn", "meisjemandarijn", kMandarin},
    {"havermout", "meisjehavermout", kSpotted},
}};
const Feed& kOatmeal = kFeeds.back();

constexpr double kSecondsToWatchItEat = 1;
constexpr double kSecondsBeforeTheDucksLeave = 3;
constexpr int kTheBoot = 4;

}  // namespace

// Step 2: the girl throws each feed once, when tapped or a second after an eaten one; the player
// sends its duck to the front.
void Level9::ArmFirstRun() {
  d("STEP 2");
  OnSecondsPassed(10, [this] { jogger1->PlayFrom(2); });
  ArmDucks();
  ArmGirl();
  for (std::size_t i = 0; i < kFeeds.size(); ++i) {
    const Feed& feed = kFeeds[i];
    const std::string next =
        i + 1 < kFeeds.size() ? kFeeds[i + 1].throwLabel : "meisje_al_het_voer_gegooid";
    const auto hit = [this, &feed, next] {
      if (!(this->*feed.duck.atFront)) return;
      Eat(feed);
      OnSecondsPassed(kSecondsToWatchItEat, [this, next] { meisjeinwoonboot->PlayFrom(next); });
    };
    OnEvent(feed.hit, hit, kPermanent);
  }
  OnEvent("voer_gegooid", [this] {
    if (AllFed()) {
      EndFeeding([this] { GotoStep(kTheBoot); });
    } else {
      GotoNextStepNum();
    }
  });
}

// Step 3: by herself, the girl throws the first feed that nobody has eaten, again and again until
// it is eaten.
void Level9::ArmSecondRun() {
  d("STEP 3");
  for (const Feed& feed : kFeeds) RemoveEvent(feed.hit);
  meisjeinwoonboot->PlayFrom("meisje_tweede_ronde");
  OnEvent(
      "tweede_ronde",
      [this] {
        if (const Feed* feed = FirstUnfed()) {
          meisjeinwoonboot->PlayFrom(feed->throwLabel);
        } else {
          EndFeeding([this] { GotoNextStepNum(); });
        }
      },
      kPermanent);
  const auto throwAgain = [this] { meisjeinwoonboot->PlayFrom("meisje_tweede_ronde"); };
  for (const Feed& feed : kFeeds) {
    const bool last = &feed == &kOatmeal;
    const auto hit = [this, &feed, last, throwAgain] {
      if (!(this->*feed.duck.atFront)) return;
      Eat(feed);
      if (last) {
        OnSecondsPassed(kSecondsToWatchItEat,
                        [this] { EndFeeding([this] { GotoNextStepNum(); }); });
      } else {
        OnSecondsPassed(kSecondsToWatchItEat, throwAgain);
      }
    };
    OnEvent(feed.hit, hit, kPermanent);
    OnEvent(feed.hit + "_gemist", throwAgain, kPermanent);
  }
}

// One duck at a time swims to the front; the others shake their heads.
void Level9::ArmDucks() {
  for (const Duck* duck : kDucks) {
    OnEvent(
        duck->name + "_vooraan", [this, duck] { this->*duck->atFront = true; }, kPermanent);
  }
  for (const Duck* duck : kDucks) {
    OnEvent(
        duck->name + "_niet_vooraan", [this, duck] { this->*duck->atFront = false; }, kPermanent);
  }
  OnEvent(
      "een_eend_zwemt", [this] { een_eend_zwemt = true; }, kPermanent);
  OnEvent(
      "een_eend_zwemt_niet", [this] { een_eend_zwemt = false; }, kPermanent);
  for (const Duck* duck : kDucks) {
    const auto swim = [this, duck] {
      DuckClip(*duck).PlayFrom(duck->name + (een_eend_zwemt ? "_zwemt_niet" : "_zwemt"));
    };
    const auto waiting = [this, duck] {
      return HasDuck(*duck) && DuckClip(*duck).currentFrame() == 1;
    };
    OnClick(Get<Button>(duck->hotspot), swim, kStays, waiting);
  }
}

// The girl throws when she is tapped, as long as she is standing still.
void Level9::ArmGirl() {
  OnClick(
      meisjeknop, [this] { meisjeinwoonboot->Play(); }, kStays,
      [this] { return !IsPlaying(*meisjeinwoonboot); });
}

void Level9::Eat(const Feed& feed) {
  DuckClip(feed.duck).PlayFrom(feed.duck.name + "_eet");
  this->*feed.duck.eaten = true;
  meisjeinwoonboot->StopAt("meisje_ziet_eenden_eten");
}

bool Level9::AllFed() const { return FirstUnfed() == nullptr; }

const Level9::Feed* Level9::FirstUnfed() const {
  for (const Feed& feed : kFeeds) {
    if (!(this->*feed.duck.eaten)) return &feed;
  }
  return nullptr;
}

// All five have eaten: the window closes, the ducks paddle off and wake the fisherman, which moves
// the garden on as the caller says.
void Level9::EndFeeding(Action moveOn) {
  for (const Duck* duck : kDucksLeaving) RemoveClick(Get<Button>(duck->hotspot));
  RemoveClick(meisjeknop);
  meisjeinwoonboot->PlayFrom("raam_dicht");
  OnSecondsPassed(kSecondsBeforeTheDucksLeave, [this] { eenden->PlayFrom("eenden_weg"); });
  OnEvent("visser_verstoord", std::move(moveOn));
}

}  // namespace game
