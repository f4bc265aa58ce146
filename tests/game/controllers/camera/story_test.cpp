/*
 * Checks how the story takes the camera over and hands it back: locks, follows, drag tasks,
 * close-ups, named requests and the zoom tip. A test usually zooms in first, so that a return to
 * the whole garden or to the no-border view can be seen. The story acts through InYard or through
 * Request on the bus, and the player through Pinch, Tap and Carry. Waits are a little longer than
 * the eased moves they cover, except where a test cuts a move short.
 */
#include <string>

#include "game/controllers/level_controller.h"
#include "game/elements/text_bubble.h"
#include "game/main.h"
#include "game/scene/popup.h"
#include "tests/game/controllers/camera/camera_fixture.h"
#include "tests/support/shown_text.h"

namespace game {
namespace {

constexpr char kZoomTip[] = "Pinch with two fingers to zoom in and out";

// Sends a named request over the bus. The tests pass the scene for close-ups and the zoom tip, and
// leave it null for requests that only move the camera.
void Request(const char* name, CustomFunctions* scene = nullptr) {
  bus().MobileEvent.Execute(name, scene);
}

class SmallPhone : public CameraTest {
 protected:
  SmallPhone() : CameraTest({780, 360}) {}
};

// The tolerances match the rounding of the expected numbers: two decimals for positions, four for
// scales.
void ExpectPlaced(const DisplayObject& layer, Point at, double scale_x, double scale_y) {
  EXPECT_NEAR(layer.x(), at.x, 0.01);
  EXPECT_NEAR(layer.y(), at.y, 0.01);
  EXPECT_NEAR(layer.scaleX(), scale_x, 0.0001);
  EXPECT_NEAR(layer.scaleY(), scale_y, 0.0001);
}

// The design area is 1284 by 845, so 360 / 845 gives 0.4260 and 780 / 1284 gives 0.6075. At the
// smaller scale the area is 547.03 wide, which leaves 116.49 on each side of the centred layers.
// The bars take each axis's own scale and so fill the screen.
TEST_F(SmallPhone, FitsTheLayersThatTheCameraLeavesAlone) {
  Begin();
  for (const auto& layer :
       {layers().popups, layers().debug, layers().uiFill, layers().uiShowAll2}) {
    ExpectPlaced(*layer, {116.49, 0}, 0.4260, 0.4260);
  }
  ExpectPlaced(*layers().uiShowAll, {0, 0}, 0.4260, 0.4260);
  ExpectPlaced(*layers().bars, {0, 0}, 0.6075, 0.4260);
  ExpectPlaced(*layers().ui, {0, 0}, 1, 1);
}

// The pinch comes during the lock and must change nothing. Unlocking does not restore the old
// zoom: it arms the first tap again, so the next tap aims at firstTapScale as at the start of a
// garden.
TEST_F(CameraTest, TheLockShowsTheWholeGardenAndItsEndWaitsForAFirstTapAgain) {
  Begin();
  ZoomIn();
  InYard([](Yard& y) { y.LockInteraction(); });
  Pinch(2);
  Wait(3.5);
  EXPECT_EQ(view().content(), fit().showAllMat);

  InYard([](Yard& y) { y.UnlockInteraction(); });
  EXPECT_TRUE(view().firstTap);
  ZoomIn();
  EXPECT_EQ(view().target.scale, fit().firstTapScale);
}

// The first request eases out to the no-border scale. The second finds the view already there and
// must not start a move at all, not even one that ends where it began.
TEST_F(CameraTest, AZoomOutRequestActsOnlyOnAZoomedInView) {
  Begin();
  ZoomIn();
  Do([] { Request("level1_eksterlandtopsokkel"); });
  EXPECT_TRUE(view().IsInEasedMove());
  Wait(1.6);
  EXPECT_EQ(view().content().scale, fit().noBorderScale);

  const Framing resting = view().content();
  Do([] { Request("level2_fonteinaan"); });
  EXPECT_FALSE(view().IsInEasedMove());
  EXPECT_EQ(view().content(), resting);
}

TEST_F(CameraTest, TheEndingTakesTheCameraFromThePlayer) {
  Begin();
  ZoomIn();
  Do([] { Request("level8_naarMeisje"); });
  EXPECT_EQ(view().content(), fit().showAllMat);
  Pinch(2);
  Wait(2);
  EXPECT_EQ(view().content(), fit().showAllMat);
}

// The target scale is twice show-all, which lies above the first tap's: for a 960 by 432 screen of
// the same proportions, 2 * 0.5112 = 1.0224 against 0.7850. Clicks are on right after the follow
// ends, and panning is back once the move to the no-border scale is over.
TEST_F(CameraTest, AFollowedClipStaysInTheMiddleUntilTheFollowEnds) {
  Begin();
  ZoomIn();
  InYard([](Yard& y) { y.FollowObject(*y.cat, 2); });
  EXPECT_FALSE(Main::me->canPanAndZoom);
  InYard([](Yard& y) { y.cat->SetPosition({700, 450}); });
  Wait(6);
  const Point middle = OnScreen(*yard().cat);
  EXPECT_NEAR(middle.x, fit().screen.center().x, 2);
  EXPECT_NEAR(middle.y, fit().screen.center().y, 2);
  EXPECT_GT(view().content().scale, fit().firstTapScale);  // on its slow way to twice show-all

  InYard([](Yard& y) { y.UnfollowObject(); });
  EXPECT_TRUE(Main::me->listenToClick);
  Wait(2.1);
  EXPECT_EQ(view().content().scale, fit().noBorderScale);
  EXPECT_TRUE(Main::me->canPanAndZoom);
}

// The reset ends the follow itself. An UnfollowObject that arrives afterwards must then find
// nothing to undo, or it would start a zoom in the fresh garden.
TEST_F(CameraTest, AFollowThatTheGardenEndsLeavesNothingBehind) {
  Begin();
  ZoomIn();
  InYard([](Yard& y) { y.FollowObject(*y.cat); });
  Do([] { LevelController::me->ResetLevel(); });
  EXPECT_EQ(view().cameraMode, Camera::Mode::kDrag);
  EXPECT_FALSE(view().IsInEasedMove());
  Do([] { bus().UnfollowObject.Execute(); });
  EXPECT_FALSE(view().IsInEasedMove());
}

// Zooming goes off once the whole garden is shown and comes back after the drop, when the view has
// eased to the no-border scale.
TEST_F(CameraTest, ADragTaskShowsTheWholeGardenAndHoldsTheCameraStillUntilItEnds) {
  Begin();
  ZoomIn();
  InYard([this](Yard& y) { y.OnDragTo(*y.item, *y.target, Note("dropped")); });
  Wait(2.1);
  EXPECT_EQ(view().content(), fit().showAllMat);
  EXPECT_FALSE(view().canZoom);
  EXPECT_FALSE(Main::me->canPanAndZoom);

  Carry(*yard().item, OnScreen(*yard().target));
  Wait(1);
  EXPECT_EQ(Notes(), "dropped");
  Wait(2.1);
  EXPECT_EQ(view().content().scale, fit().noBorderScale);
  EXPECT_TRUE(view().canZoom);
  EXPECT_TRUE(Main::me->canPanAndZoom);
}

// After one second the move out is still under way and zooming is still on. The lock replaces that
// move, so its completion never runs and cannot switch zooming off after the task's view is gone.
TEST_F(CameraTest, ADragTaskWhoseMoveIsCutShortLeavesZoomOn) {
  Begin();
  ZoomIn();
  InYard([this](Yard& y) { y.OnDragTo(*y.item, *y.target, Note("dropped")); });
  Wait(1);
  EXPECT_TRUE(view().canZoom);
  InYard([](Yard& y) { y.LockInteraction(); });
  Wait(3.5);
  EXPECT_TRUE(view().canZoom);
}

// With a popup open the same call starts no camera move, unlike a drag task armed in the garden
// itself.
TEST_F(CameraTest, ADragTaskArmedInACloseUpLeavesTheView) {
  Begin();
  ZoomIn();
  const Framing before = view().content();
  InYard([this](Yard& y) {
    y.OpenPopup("popupNote");
    y.OnDragTo(*y.item, *y.target, Note("dropped"));
  });
  EXPECT_FALSE(view().IsInEasedMove());
  EXPECT_EQ(view().content(), before);
}

// The enlargement sits on the popup's parent, so the prompt's own scale would not show it. The
// bounds are taken in the popups layer, where the middle is half of WIDTH and HEIGHT.
TEST_F(CameraTest, AYesNoPromptOpensLargerAndCentred) {
  Begin();
  Popup* prompt = nullptr;
  InYard([&](Yard& y) { prompt = &y.OpenPopup("PopupResetPrompt", {.fromMouse = false}); });
  Wait(1.2);
  const DisplayObject& holder = *prompt->parent();
  EXPECT_NEAR(holder.scaleX(), 1.5, 1e-9);
  const Rect shown = prompt->BoundsIn(*layers().popups);
  EXPECT_NEAR(shown.center().x, WIDTH / 2, 1);
  EXPECT_NEAR(shown.center().y, HEIGHT / 2, 1);
}

// The note is 400 by 300, smaller than any close-up that the gardens zoom.
struct CloseUp {
  const char* opened;
  const char* solved;
  double scale;
  // A scaled note covers its outline while x lies between 400 - 400 * scale and 0, and y between
  // 300 - 300 * scale and 0. At 2.5 that allows down to -600 and -450; at 1.5 a y of 56 is held to
  // 0.
  Point position;  // the request's, held to what keeps the note's outline covered
};

class CloseUpZoom : public CameraTest, public testing::WithParamInterface<CloseUp> {};

// The second round shows that the zoom is not spent by the first opening. The popup is looked up
// anew each round, since the previous one has been closed.
TEST_P(CloseUpZoom, ZoomsInEachTimeItOpensWithinItsOutlineAndOutWhenSolved) {
  const CloseUp& close_up = GetParam();
  Begin();
  for (int opening = 0; opening < 2; ++opening) {
    InYard([&](Yard& y) {
      y.OpenPopup("popupNote");
      Request(close_up.opened, &y);
    });
    Wait(2.3);
    const Popup& popup = *yard().GetTopPopup();
    EXPECT_NEAR(popup.scaleX(), close_up.scale, 1e-9);
    EXPECT_NEAR(popup.x(), close_up.position.x, 1e-9);
    EXPECT_NEAR(popup.y(), close_up.position.y, 1e-9);
    const Rect outline{0, 0, 400, 300};
    // The union equals the popup's bounds only if no part of the outline sticks out of them.
    EXPECT_EQ(popup.BoundsInParent().Union(outline), popup.BoundsInParent());

    InYard([&](Yard& y) { Request(close_up.solved, &y); });
    Wait(0.9);
    EXPECT_NEAR(popup.scaleX(), 1, 1e-9);
    EXPECT_NEAR(popup.x(), 0, 1e-9);
    EXPECT_NEAR(popup.y(), 0, 1e-9);
    InYard([](Yard& y) { y.ClosePopup(Closing::kInstant); });
  }
}

// The opening request also names each case, so it must be unique within the list.
INSTANTIATE_TEST_SUITE_P(
    LockSafeAndNest, CloseUpZoom,
    testing::Values(CloseUp{"level2_bikeLockPopupOpen", "level2_bikeLockSolved", 2.5, {-600, -450}},
                    CloseUp{"level7_safeLockPopupOpen", "level7_safeLockSolved", 2, {-400, -220}},
                    // Asked to lie 56 units low, it would show the garden above the chicks.
                    CloseUp{"level8_birdsPopupOpen", "level8_birdsSolved", 1.5, {-200, 0}}),
    [](const testing::TestParamInfo<CloseUp>& info) { return std::string(info.param.opened); });

// Only the player's pinch dismisses the tip. The flag is stored, so the same request after a
// restart shows nothing.
TEST_F(CameraTest, TheZoomTipGoesAtTheFirstPinchAndNeverComesBack) {
  Begin();
  InYard([](Yard& y) { Request("level1_katvanschutting", &y); });
  Wait(1);
  EXPECT_TRUE(support::ShowsText(kZoomTip));
  ZoomIn();  // the camera's own zoom does not count
  EXPECT_TRUE(support::ShowsText(kZoomTip));

  Pinch(1.2);
  Wait(1.2);
  EXPECT_FALSE(support::ShowsText(kZoomTip));
  EXPECT_TRUE(store().GetFlag("shownTutorial"));
  Restart();
  InYard([](Yard& y) { Request("level1_katvanschutting", &y); });
  Wait(1);
  EXPECT_FALSE(support::ShowsText(kZoomTip));
}

// A bubble elsewhere leaves the tip alone, and one that overlaps it hides it only for as long as
// the bubble stays.
TEST_F(CameraTest, TheZoomTipWaitsUnseenWhileABubbleCoversIt) {
  Begin();
  InYard([](Yard& y) { Request("level1_katvanschutting", &y); });
  Wait(1);
  Ref<TextBubble> aside;
  InYard([&](Yard& y) { aside = y.CreateTextBubble({200, 750}, "hi"); });
  Wait(1);
  EXPECT_TRUE(support::ShowsText(kZoomTip));

  Ref<TextBubble> over;
  InYard([&](Yard& y) { over = y.CreateTextBubble({650, 508}, "hi"); });
  Wait(1);
  EXPECT_FALSE(support::ShowsText(kZoomTip));
  InYard([&](Yard& y) { y.RemoveTextBubble(over, Closing::kInstant); });
  Wait(0.1);
  EXPECT_TRUE(support::ShowsText(kZoomTip));
}

// The bubble is given a text key, and the check is made on the words that reach the screen.
TEST_F(CameraTest, ATextThatSpeaksOfClickingSpeaksOfTappingOnATouchScreen) {
  Begin();
  InYard([](Yard& y) { y.CreateTextBubble({600, 400}, "click_to_read"); });
  EXPECT_TRUE(support::ShowsText("Tap the writing to read it."));
  EXPECT_FALSE(support::ShowsText("Click the writing"));
}

}  // namespace
}  // namespace game
