/*
 * Covers how hotspots are armed, shown, tapped and disarmed, and how buttons react visually to
 * mouse and finger. Reactions are armed in the callback given to Begin(), and leave a note when
 * they run. Notes() returns what has been noted since it was last read, so the order and number of
 * reactions can be compared as one string.
 */
#include "game/controllers/sound_controller.h"
#include "game/main.h"
#include "game/scene/scene_parts.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {
namespace {

using ClicksTest = YardTest;

TEST_F(ClicksTest, AHotspotShowsOnlyWhileItIsArmed) {
  Begin([&](Yard& y, int) {
    y.OnClick(y.a, Note("once"));
    y.OnClick(y.b, Note("replaced"));
    // A second arming of the same hotspot displaces the first, so "replaced" must never be noted.
    y.OnClick(
        y.b, [&](DisplayObject& button) { Note(button.name())(); }, kStays);
  });
  // The first round gives "once b" and the second only "b", since the reaction without kStays is
  // used up. The third hotspot was never armed and stays hidden.
  for (int round = 0; round < 2; ++round) {
    for (const auto& button : {yard().a, yard().b, yard().c}) Tap(*button);
  }
  EXPECT_EQ(Notes(), "once b b");
  EXPECT_FALSE(yard().a->visible());
  EXPECT_TRUE(yard().b->visible());
  EXPECT_FALSE(yard().c->visible());
}

TEST_F(ClicksTest, TheCheckShowsAndHidesItAndIsFalseWithoutTheChildItReads) {
  Begin([&](Yard& y, int) {
    y.OnClick(y.a, Note("tail"), kStays, [&] { return y.cat->GetClip("tail").visible(); });
  });
  // The clip has its "tail" child on frame 10 but not on frame 20, where the check must count as
  // false instead of failing the game.
  for (const auto& [frame, active] : {std::pair{20, false}, {10, true}}) {
    InYard([frame = frame](Yard& y) { y.cat->StopAt(frame); });
    // Whether a tap is taken is decided at once, while visibility follows only after a frame has
    // run.
    EXPECT_EQ(yard().WouldTakeTap(yard().a), active);
    RunFrames(1);
    EXPECT_EQ(yard().a->visible(), active);
    Tap(yard().a);
    EXPECT_EQ(Notes(), active ? "tail" : "");
  }
}

TEST_F(ClicksTest, TheSwitchStopsOnlyTheGardenAndTheLockStopsEveryScene) {
  Begin([&](Yard& y, int) { y.OnClick(y.a, Note("garden"), kStays); });
  // A scene that is not the current level, needed to tell the garden's own switch from the lock
  // that holds for all scenes.
  const auto menu = std::make_shared<CustomFunctions>();
  menu->OnClick(yard().b, Note("menu"), kStays);
  const auto tap_both = [&] {
    Tap(yard().a);
    Tap(yard().b);
    return Notes();
  };

  Main::me->SetListenToClick(false);
  EXPECT_EQ(tap_both(), "menu");
  yard().LockInteraction();
  EXPECT_EQ(tap_both(), "");
  // Calling the reaction directly works in spite of both the switch and the lock.
  EXPECT_TRUE(yard().ExecuteClickCallback(yard().a));
  EXPECT_EQ(Notes(), "garden");
  // The switch is never turned back on separately, so unlocking has to restore the garden's clicks
  // as well.
  yard().UnlockInteraction();
  EXPECT_EQ(tap_both(), "garden menu");
}

TEST_F(ClicksTest, AReactionMayRemoveAllHotspotsButSparesClipButtons) {
  Begin([&](Yard& y, int) {
    y.OnClick(
        y.a, [&] { y.RemoveAllClicksOnMC(); }, kStays);
    y.OnClick(y.b, Note("b"));
    y.OnClick(y.knob, Note("knob"));
  });
  Tap(yard().a);
  EXPECT_THAT(yard().ArmedHotspots(),
              testing::ElementsAre(stage::RefTo<DisplayObject>(yard().knob)));
}

TEST_F(ClicksTest, AButtonSwellsUnderTheMouseAndGivesWayToAPress) {
  Begin([&](Yard& y, int) { y.OnClickButton(y.knob, Note("knob"), kStays); });
  const Rect at_rest = yard().knob->BoundsOnStage();
  const auto settled_scale = [&] {
    Wait(0.3);
    return yard().knob->scaleX();
  };

  MoveTo(at_rest.center());
  EXPECT_NEAR(settled_scale(), 1.1, 1e-9);
  Press(at_rest.center());
  EXPECT_NEAR(settled_scale(), 0.9, 1e-9);
  // The knob shrinks to 0.9, but its mouse area keeps the resting width. Otherwise a press near
  // the edge would slip off the button as it shrinks.
  EXPECT_NEAR(yard().Get("knob.buttonMouse").BoundsOnStage().width, at_rest.width, 1e-6);
  EXPECT_TRUE(SoundController::me->IsPlaying({"ClickOnWav"}));
  Release(at_rest.center());
  EXPECT_EQ(Notes(), "knob");
  MoveTo({0, 0});
  EXPECT_NEAR(settled_scale(), 1, 1e-9);
}

// What a replay answers for an arming that was not armed when the garden was saved.
struct LeaveUnarmed : ReplayHook {
  Answer CatchEventCallback(const Registration&) override { return {}; }
  void RunNow(const Ref<Registration>&, const Action&) override {}
};

TEST_F(ClicksTest, AHotspotTakesTheFeedbackOnlyWhenAskedAndArmed) {
  const struct {
    Visual visual;
    bool unarmed;
    bool feedback;
  } cases[] = {{Visual::kPlain, false, false},
               {Visual::kFeedback, true, false},
               {Visual::kFeedback, false, true}};
  Begin();
  for (const auto& [visual, unarmed, feedback] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(visual) << unarmed);
    InYard([&, visual = visual, unarmed = unarmed](Yard& y) {
      // Clears what an earlier case may have added, which would otherwise be counted as this
      // case's feedback.
      if (const auto earlier = y.knob->Find("buttonMouse")) earlier->RemoveFromParent();
      LeaveUnarmed hook;
      if (unarmed) y.parts().registrar.SetReplayHook(&hook);
      y.OnClick(y.knob, Note("knob"), kStays, {}, visual);
      // The hook is a local variable, so the registrar must let go of it before this function
      // returns.
      y.parts().registrar.SetReplayHook(nullptr);
    });
    EXPECT_EQ(yard().ButtonHasVisualInteraction(yard().knob), feedback);
  }
  const Rect at_rest = yard().knob->BoundsOnStage();
  Press(at_rest.center());
  Wait(0.3);
  EXPECT_NEAR(yard().knob->scaleX(), 0.9, 1e-9);
}

TEST_F(ClicksTest, AButtonGrowsUnderAFinger) {
  UseTouchDevice();
  Begin([&](Yard& y, int) {
    y.knob->SetPosition(rectGame.center());
    y.OnClickButton(y.knob, Note("knob"));
  });
  Press(yard().knob->BoundsOnStage().center());
  Wait(0.3);
  // Under a finger the button grows where the mouse press above shrinks it to 0.9.
  EXPECT_NEAR(yard().knob->scaleX(), 1.23, 1e-9);
}

}  // namespace
}  // namespace game
