/*
 * Drives a stage frame by frame on a headless device and checks the order, timing, errors and
 * object lifetimes of its loop. Callbacks add words to the fixture's log, which is then compared
 * with the expected order. Listeners last only while their Subscriptions are held.
 */
#include "stage/motion/timers.h"
#include "stage/motion/tweens.h"
#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

using StageTest = StageFixture;
using platform::Notice;
using platform::Phase;
using testing::HasSubstr;

TEST_F(StageTest, RunsThePhasesOfAFrameInOrder) {
  package.Clip("blink", {.frames = 2});
  Load({{"blink", {{2, Say("clip")}}}});
  Show("blink");
  Subscriptions held;
  // Exit is registered before enter, so the expected log can only come from the order of the
  // phases. The timer and the tween are both due within one frame, and the clip reaches frame 2 in
  // it.
  held += stage.OnExitFrame(Note("exit"));
  held += stage.OnEnterFrame(Note("enter"));
  stage.tweens().After(stage.root(), 0.001, Note("tween"));
  held += stage.timers().After(1, Note("timer"));
  held += stage.keyDown.Listen(Note("key"));

  Send(platform::KeyInput{Phase::kPress, platform::kKeySpace});
  EXPECT_EQ(log, (Log{"key", "timer", "tween", "clip", "enter", "exit"}));
}

TEST_F(StageTest, KeepsSixtyFramesASecondAndDoesNotRaceAfterAStall) {
  RunFrames(60);
  EXPECT_NEAR(stage.Milliseconds(), 1000, 1e-6);
  device.SleepUntil(5000);
  // The first frame after the stall runs at once, at 5000, and the other six take 100 ms. Frames
  // run in a burst to catch up would leave the clock behind 5100.
  RunFrames(7);
  EXPECT_NEAR(stage.Milliseconds(), 5100, 1e-6);
}

TEST_F(StageTest, StopsAtTheExitingNotice) {
  Subscriptions held;
  held += stage.exiting.Listen(Note("exiting"));
  held += stage.OnEnterFrame(Note("enter"));
  Send(Notice::kExiting);
  EXPECT_FALSE(stage.running());
  EXPECT_EQ(log, Log{"exiting"});
}

TEST_F(StageTest, ReportsErrorsAndCarriesOn) {
  std::vector<UncaughtError> errors;
  Subscriptions held;
  held += stage.uncaughtError.Listen([&](const UncaughtError& error) { errors.push_back(error); });
  held += stage.OnEnterFrame([this] { stage.root().Get("ghost"); });
  held += stage.OnEnterFrame([] { throw 7; });
  held += stage.OnEnterFrame(Note("last"));

  stage.RunFrame();
  EXPECT_EQ(log, Log{"last"});
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0].message, HasSubstr("ghost"));
  EXPECT_THAT(errors[0].stackTrace, HasSubstr("stage::Stage::RunFrame()"));
  EXPECT_EQ(errors[1].stackTrace, "");
}

TEST_F(StageTest, AnErrorNobodyListensToLeavesTheFrameAndTheStageStillWorks) {
  Subscription failing = stage.OnEnterFrame([] { throw Error("broken"); });
  EXPECT_THAT([this] { stage.RunFrame(); }, FailsWith("broken"));
  failing.Cancel();

  const Weak<Container> box = Add<Container>(stage.root());
  // If the frame that threw still counted as an open event, this one would be nested in it and the
  // box would outlive it.
  stage.Dispatch([this] { stage.root().RemoveChildren(); });
  EXPECT_TRUE(box.expired());
}

TEST_F(StageTest, KeepsARemovedObjectUntilTheOutermostEventIsOver) {
  const Weak<Container> box = Add<Container>(stage.root());
  stage.Dispatch([&] {
    stage.Dispatch([this] { stage.root().RemoveChildren(); });
    EXPECT_FALSE(box.expired());
  });
  EXPECT_TRUE(box.expired());
}

}  // namespace
}  // namespace stage
