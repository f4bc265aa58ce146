#include "game/tools/blur_handler.h"

#include "game/controllers/graphics_controller.h"
#include "game/custom_functions.h"
#include "stage/display/filter.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

// Clips that join the display in the fifth garden, and whether they are still cached afterwards.
class BlurHandlerTest : public support::GameFixture {
 protected:
  BlurHandlerTest() {
    for (int position : {4, 5}) AddGarden<CustomFunctions>(position);
  }

  static Ref<Clip> CachedClip(bool blurred) {
    const Ref<Clip> clip = Make<Clip>();
    if (blurred) clip->SetFilters({stage::Blur{.width = 4, .quality = 1}});
    clip->cacheAsBitmap = true;
    return clip;
  }

  // Whether a cached clip added to the layer, with or without a filter, stays cached.
  bool StaysCached(Container& layer, bool blurred) {
    const Ref<Clip> clip = CachedClip(blurred);
    Do([&] { layer.AddChild(clip); });
    return clip->cacheAsBitmap;
  }
};

TEST_F(BlurHandlerTest, InTheFifthGardenOnAndroidOnlyFilteredClipsThatJoinLaterLoseTheirCache) {
  UseTouchDevice();
  StartInGarden(5);
  EXPECT_FALSE(StaysCached(scene(), true));
  EXPECT_TRUE(StaysCached(scene(), false));
  EXPECT_TRUE(StaysCached(*layers().popups, true));

  const Ref<Clip> filtered_later = CachedClip(false);
  Do([&] {
    scene().AddChild(filtered_later);
    filtered_later->SetFilters({stage::Blur{.width = 4, .quality = 1}});
  });
  EXPECT_TRUE(filtered_later->cacheAsBitmap);
}

struct Elsewhere {
  const char* system;  // on a touch device, or null for a desktop
  int position;
};

class BlurHandlerElsewhere : public BlurHandlerTest,
                             public testing::WithParamInterface<Elsewhere> {};

TEST_P(BlurHandlerElsewhere, KeepsEveryCache) {
  if (GetParam().system) {
    UseTouchDevice();
    deviceOptions.system = GetParam().system;
  }
  StartInGarden(GetParam().position);
  EXPECT_TRUE(StaysCached(scene(), true));
}

INSTANTIATE_TEST_SUITE_P(DesktopIosOrAnotherGarden, BlurHandlerElsewhere,
                         testing::Values(Elsewhere{nullptr, 5}, Elsewhere{"IOS", 5},
                                         Elsewhere{"AND", 4}));

}  // namespace
}  // namespace game
