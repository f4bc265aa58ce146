/*
 * Checks the viewport's arithmetic without a running game: the two fits of the 1284 by 845 design
 * area, the zoom limits derived from them, and how a framing is held to the screen or gives way
 * past its edge. Expected numbers are written out, so a change to the design size or to a factor
 * shows up here.
 */
#include "game/controllers/camera/viewport.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Device = Viewport::Device;

void ExpectFraming(const Framing& framing, Point at, double scale) {
  EXPECT_NEAR(framing.position.x, at.x, 0.01);
  EXPECT_NEAR(framing.position.y, at.y, 0.01);
  EXPECT_NEAR(framing.scale, scale, 0.0001);
}

// One screen and what must be computed for it. Framings hold the content's top left corner in
// screen units, then its scale.
struct Screen {
  Rect area;
  Device device;
  Framing showAll, noBorder;
  double maxScale;
};

class ViewportFit : public testing::TestWithParam<Screen> {};

TEST_P(ViewportFit, GivesBothFitsAndTheZoomLimits) {
  const Screen& screen = GetParam();
  const Viewport viewport(screen.area, screen.device);
  ExpectFraming(viewport.showAllMat, screen.showAll.position, screen.showAll.scale);
  ExpectFraming(viewport.noBorderMat, screen.noBorder.position, screen.noBorder.scale);
  EXPECT_NEAR(viewport.minScale, screen.noBorder.scale, 0.0001);
  EXPECT_NEAR(viewport.maxScale, screen.maxScale, 0.0001);
}

// The phone is limited by height: 432 / 845 = 0.5112 shows all and 960 / 1284 = 0.7477 leaves no
// border. On the tablet the axes swap roles. The largest scale is 1.54 times no-border on the
// phone and 1.5 times on the tablet.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, ViewportFit,
                         testing::Values(Screen{{0, 0, 960, 432},
                                                Device::kPhone,
                                                {{151.78, 0}, 0.5112},
                                                {{0, -99.89}, 0.7477},
                                                1.1514},
                                         Screen{{0, 0, 768, 576},
                                                Device::kTablet,
                                                {{0, 35.29}, 0.5981},
                                                {{-53.62, 0}, 0.6817},
                                                1.0225}));

// 1.05 * 0.7477 = 0.7850.
TEST(Viewport, TheFirstTapAimsJustPastTheNoBorderScale) {
  EXPECT_NEAR(Viewport({0, 0, 960, 432}, Device::kPhone).firstTapScale, 0.7850, 0.0001);
}

TEST(Viewport, BelowTheNoBorderFramingOnlyShowAllRests) {
  const Viewport viewport({0, 0, 960, 432}, Device::kPhone);
  EXPECT_EQ(viewport.forceBounds({{300, -50}, 0.98 * viewport.noBorderScale}), viewport.showAllMat);
  // Above it, each edge of the content is held to the screen's.
  ExpectFraming(viewport.forceBounds({{40, -500}, 1}), {0, 432 - 845}, 1);
  // At scale 1 the content may lie between 960 - 1284 = -324 and 0 in x, and between 432 - 845 =
  // -413 and 0 in y.
  ExpectFraming(viewport.forceBounds({{-900, 25}, 1}), {960 - 1284, 0}, 1);
}

TEST(Viewport, TheLeftEdgeIsHeldBeforeTheRight) {
  // Slightly wider than the scaled area: both edges of the content lie inside the screen.
  const Viewport viewport({0, 0, 1300, 845}, Device::kPhone);
  // The scale is 0.995 * 1300 / 1284 = 1.0074, so the content is 1293.5 wide on a 1300 screen.
  // Holding the right edge instead would give an x of 6.5.
  const double scale = 0.995 * viewport.noBorderScale;
  ExpectFraming(viewport.forceBounds({{5, 0}, scale}), {0, 0}, scale);
}

// The screen is exactly twice the design area, so both fits have scale 2 and there is no bordered
// view to snap to.
TEST(Viewport, AScreenOfTheDesignProportionsNeverSnapsToShowAll) {
  const Viewport viewport({0, 0, 2568, 1690}, Device::kTablet);
  EXPECT_EQ(viewport.showAllMat, viewport.noBorderMat);
  EXPECT_FALSE(viewport.IsBordered(viewport.showAllScale));
  const Framing nearly{{0, 0}, 0.995 * viewport.noBorderScale};
  EXPECT_EQ(viewport.forceBounds(nearly).scale, nearly.scale);
}

// Where the content comes to rest while a finger holds the target so far past the left edge.
double RestingOvershoot(double held_past) {
  const Viewport viewport({0, 0, 960, 432}, Device::kPhone);
  const Framing target{{held_past, -200}, 1};
  Framing content{{0, -200}, 1};
  for (int frame = 0; frame < 5000; ++frame) {
    // The band depends on where the content is now, so it is worked out afresh each frame. The
    // loop settles where both agree.
    content.position.x += 0.05 * (viewport.RubberBanded(target, content).x - content.position.x);
  }
  return content.position.x;
}

// Ten times the pull gives only about 2.4 times the overshoot.
TEST(Viewport, TheRubberBandGivesWayLessTheFurtherItIsPulled) {
  EXPECT_GT(RestingOvershoot(1000), 31);
  EXPECT_LT(RestingOvershoot(1000), 33);
  EXPECT_GT(RestingOvershoot(10000), 75);
  EXPECT_LT(RestingOvershoot(10000), 78);
}

}  // namespace
}  // namespace game
