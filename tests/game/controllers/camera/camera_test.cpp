/*
 * Drives the camera with injected touches and wheel turns and compares two framings: the target,
 * which input sets at once, and the content, which eases after it frame by frame. Tests that pan
 * or pinch call Begin and then ZoomIn, because canPanAndZoom stays false until the first tap.
 * Expected scales are read from the viewport, so the checks follow its limits. Waits let the
 * easing settle before the content is compared.
 */
#include "game/controllers/level_controller.h"
#include "game/elements/text_bubble.h"
#include "game/main.h"
#include "tests/game/controllers/camera/camera_fixture.h"

namespace game {
namespace {

using platform::Phase;

// The target is complete right after the tap, while the ease amount starts below 0.005. That is
// why the content is still short of the no-border scale after half a second.
TEST_F(CameraTest, AGardenOpensWholeAndTheFirstTapZoomsInSlowlyAboutTheMiddle) {
  Begin();
  EXPECT_EQ(view().content(), fit().showAllMat);
  EXPECT_FALSE(Main::me->canPanAndZoom);

  Tap(fit().showAllMat.ToScreen({800, 250}));
  const Framing aim =
      fit().forceBounds(fit().showAllMat.ScaledAbout(fit().screen.center(), fit().firstTapScale));
  EXPECT_EQ(view().target, aim);
  EXPECT_TRUE(Main::me->canPanAndZoom);
  EXPECT_LT(view().easeAmount, 0.005);
  Wait(0.5);
  EXPECT_LT(view().content().scale, fit().noBorderScale);
  Wait(3);
  EXPECT_NEAR(view().content().scale, aim.scale, 1e-3);
  EXPECT_NEAR(view().content().position.x, aim.position.x, 1);
  EXPECT_NEAR(view().content().position.y, aim.position.y, 1);
}

// The item stays clickable after a click, so the same spot can be tried twice: first with the
// release that ends the pan, then with a real tap. Rings are counted as a difference, since
// ZoomIn's own tap may have left some.
TEST_F(CameraTest, APanThatEndsOnAHotspotDoesNotTapIt) {
  Begin([&](Yard& y, int) { y.OnClick(y.item, Note("item"), kStays); });
  ZoomIn();
  const size_t rings_before = Rings();
  const Point start = OnScreen(*yard().item);
  const double y_before = view().content().position.y;

  Slide(start, {0, 200});
  Wait(2);  // the finger holds still, and the picture catches up with it
  EXPECT_NEAR(view().content().position.y, y_before + 200, 2);
  const Point finger = start + Point{0, 200};
  ASSERT_TRUE(yard().item->BoundsOnStage().Contains(finger));
  Finger(1, Phase::kRelease, finger);
  EXPECT_EQ(Notes(), "");
  EXPECT_EQ(Rings(), rings_before);
  EXPECT_FALSE(Main::me->listenToClick);

  // Clicks stay off just after the release and are back within a tenth of a second. Without this
  // wait the tap below could be swallowed along with the pan.
  Wait(0.1);
  EXPECT_TRUE(Main::me->listenToClick);
  Tap(finger);
  EXPECT_EQ(Notes(), "item");
  EXPECT_EQ(Rings(), rings_before + 1);  // solid, for the hotspot
}

// Pinch(2) doubles the finger spread and Pinch(0.3) cuts it to under a third. Both ask for more
// than the limits allow, so the scale stops at maxScale and then at minScale. Reaching minScale
// alone does not bring the first tap back.
TEST_F(CameraTest, APinchZoomsWithinTheLimitsAndClosingItReturnsToTheWholeGarden) {
  Begin();
  ZoomIn();
  Pinch(2);
  EXPECT_NEAR(view().target.scale, fit().maxScale, 1e-9);
  ASSERT_FALSE(zooms.empty());
  EXPECT_GT(zooms.front(), 1);
  Wait(3);
  EXPECT_NEAR(view().content().scale, fit().maxScale, 1e-6);

  Pinch(0.3);
  Wait(3);
  EXPECT_NEAR(view().content().scale, fit().minScale, 1e-6);
  EXPECT_FALSE(view().firstTap);
  // Begun below the first tap's zoom, a closing pinch goes back to the whole garden.
  Pinch(0.8);
  Wait(2);
  EXPECT_EQ(view().content(), fit().showAllMat);
  EXPECT_TRUE(view().firstTap);
  EXPECT_TRUE(view().firstTapFromZoom);
}

// One step at 60 frames a second covers 5% of the way. The 3 pixels in y give 0.15 and the 1% in
// scale gives 0.05%, while the half pixel in x is dropped, hence the exact comparison there.
TEST_F(CameraTest, AStepLeavesAPixelOfDistanceAloneButAlwaysEasesTheScale) {
  Begin();
  ZoomIn();
  const Framing content{{-300, -200}, 1.2 * fit().noBorderScale};
  Do([&] {
    view().Show(content);
    view().target = {content.position + Point{0.5, 3}, 1.01 * content.scale};
    view().Step(1000.0 / 60, /*finger_down=*/false);
  });
  EXPECT_EQ(view().content().position.x, content.position.x);
  EXPECT_NEAR(view().content().position.y, content.position.y + 0.05 * 3, 1e-6);
  EXPECT_NEAR(view().content().scale, content.scale * (1 + 0.05 * 0.01), 1e-9);
}

// A new eased move replaces the running one and drops its callback. The 2.5 seconds outlast the
// first move's 2, so a surviving callback would have shown up in the text. ResetLevel must drop
// the third in the same way.
TEST_F(CameraTest, AnEasedMoveCutShortNeverCompletes) {
  Begin();
  ZoomIn();
  std::string done;
  Do([&] {
    view().EaseScaleTo(fit().maxScale, 2, [&] { done += "first "; });
    view().EaseScaleTo(fit().noBorderScale, 1, [&] { done += "second "; });
  });
  Wait(2.5);
  EXPECT_EQ(done, "second ");

  Do([&] { view().EaseScaleTo(fit().maxScale, 2, [&] { done += "third "; }); });
  Wait(0.5);
  Do([] { LevelController::me->ResetLevel(); });
  Wait(2);
  EXPECT_EQ(done, "second ");
  EXPECT_EQ(view().content(), fit().showAllMat);
  EXPECT_FALSE(Main::me->canPanAndZoom);
}

// The touch build on a desktop system, whose mouse wheel zooms.
class WheelTest : public CameraTest {
 protected:
  WheelTest() { deviceOptions.system = "LNX"; }

  void Wheel(double lines) {
    device().Inject(platform::WheelInput{fit().screen.center(), lines});
    RunFrames(1);
  }
};

// A turn before the first tap is still announced through zoomed, but neither moves the camera nor
// uses up the first tap. Once open, three lines add 0.15 to the target's scale.
TEST_F(WheelTest, ZoomsOnlyOnceTheFirstTapHasOpenedTheCamera) {
  Begin();
  Wheel(3);
  ASSERT_EQ(zooms.size(), 1u);
  EXPECT_GT(zooms.front(), 1);
  Wait(2);
  EXPECT_EQ(view().content(), fit().showAllMat);
  EXPECT_FALSE(Main::me->canPanAndZoom);
  EXPECT_TRUE(view().firstTap);

  ZoomIn();
  EXPECT_EQ(view().target.scale, fit().firstTapScale);
  Wheel(3);
  EXPECT_NEAR(view().target.scale, fit().firstTapScale + 0.15, 1e-9);
  Wait(3);
  EXPECT_GT(view().content().scale, fit().firstTapScale + 0.1);
}

// By the tail it shows: the box above the tail's end, or below and to the left of it.
class BubblePan : public CameraTest, public testing::WithParamInterface<int> {};

// The scale must still be the no-border one at the end, so the bubble has to come into view by
// panning alone. Only the box is measured, not the tail.
TEST_P(BubblePan, BringsABubbleThatTheNoBorderViewCropsIntoView) {
  Begin();
  ZoomIn();
  // The no-border view, which crops a third of the rows on this phone.
  Do([] { bus().ResetZoom.Execute(); });
  EXPECT_EQ(view().content(), fit().noBorderMat);

  Ref<TextBubble> bubble;
  InYard([&](Yard& y) {
    bubble = y.CreateTextBubble({1275, 665}, "hi", {.tailFrame = GetParam()});
  });
  Wait(3);
  EXPECT_NEAR(view().content().scale, fit().noBorderScale, 1e-6);
  const Rect box = bubble->textbox->BoundsOnStage();
  EXPECT_GE(box.x, 0);
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.right(), fit().screen.width);
  EXPECT_LE(box.bottom(), fit().screen.height);
}

INSTANTIATE_TEST_SUITE_P(AboveAndBelow, BubblePan, testing::Values(1, 8));

TEST_F(CameraTest, ABubbleLeavesTheWholeGardenAlone) {
  Begin();
  InYard([&](Yard& y) { y.CreateTextBubble({1275, 665}, "hi"); });
  Wait(1);
  EXPECT_EQ(view().content(), fit().showAllMat);
  EXPECT_EQ(view().target, fit().showAllMat);
}

}  // namespace
}  // namespace game
