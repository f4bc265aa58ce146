/*
 * Checks in which order the yard's timers and queued callbacks run, and what holds back, removes
 * or speeds up a timer. The tests arm timers from the script given to Begin or from code run
 * through InYard, let frames or seconds pass, and compare the notes that the callbacks left.
 * Reading the notes empties them, so an expectation covers only what ran since the one before it.
 */
#include "game/controllers/playback_controller.h"
#include "game/lf.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {
namespace {

using SceneTimersTest = YardTest;

TEST_F(SceneTimersTest, DueTimersFireNewestFirstAndThenTheQueue) {
  Begin();
  InYard([&](Yard& y) {
    y.OnSecondsPassed(0, Note("oldest"));
    y.AddTimer(0, Note("bare"));
    y.OnSecondsPassed(0, [&] {
      Note("newest")();
      y.OnSecondsPassed(0, Note("next"));
      y.AddExecuteCallback([&] {
        Note("queued")();
        y.AddExecuteCallback(Note("requeued"));
      });
    });
  });
  // One frame is enough for a delay of 0. The pass goes from the newest timer to the oldest and
  // only then to the queue. "next" and "requeued" are added during that pass and wait for a later
  // one.
  RunFrames(1);
  EXPECT_EQ(Notes(), "newest bare oldest queued");
  Wait(1);
  EXPECT_EQ(Notes(), "next requeued");
}

TEST_F(SceneTimersTest, AReactionMayRemoveTimersThatAreDueWithIt) {
  Begin();
  InYard([&](Yard& y) {
    y.OnSecondsPassed(0, Note("dropped"));
    y.OnSecondsPassed(0, [&] {
      y.RemoveTimers();
      y.OnSecondsPassed(0, Note("anew"));
    });
    y.OnSecondsPassed(0, Note("kept"));
    const auto cancelled = y.OnSecondsPassed(0, Note("cancelled"));
    y.OnSecondsPassed(0, [&y, cancelled] { y.RemoveTimerObj(cancelled); });
  });
  // Newest first: the last timer cancels the one armed before it, "kept" runs, then RemoveTimers
  // drops the oldest. "anew" is armed after that removal and survives it.
  Wait(1);
  EXPECT_EQ(Notes(), "kept anew");
}

TEST_F(SceneTimersTest, TimersThatFallDueWhileNothingMayRunWaitForIt) {
  Begin();
  InYard([&](Yard& y) {
    y.OnSecondsPassed(0, Note("armed"));
    y.AddTimer(0, Note("bare"));
    y.preventExecuteCallback = true;
  });
  Wait(1);
  EXPECT_EQ(Notes(), "");
  InYard([](Yard& y) { y.preventExecuteCallback = false; });
  RunFrames(1);
  EXPECT_EQ(Notes(), "bare armed");
  // A timer that was held back fires once and does not come round again.
  Wait(1);
  EXPECT_EQ(Notes(), "");
}

TEST_F(SceneTimersTest, APopupHoldsOnlyTheTimersArmedBeforeIt) {
  Begin();
  InYard([&](Yard& y) {
    y.OnSecondsPassed(1, Note("before"));
    y.OpenPopup("popupNote");
    y.OnSecondsPassed(1, Note("within"));
  });
  Wait(3);
  EXPECT_EQ(Notes(), "within");
  InYard([](Yard& y) { y.ClosePopup(); });
  // The three seconds under the popup did not count for "before": 0.7 seconds after closing are
  // too few for its delay of 1, and 1.1 are enough.
  Wait(0.7);
  EXPECT_EQ(Notes(), "");
  Wait(0.4);
  EXPECT_EQ(Notes(), "before");
}

TEST_F(SceneTimersTest, TheFastForwardSpeedsThemUp) {
  Begin([&](Yard& y, int) { y.OnSecondsPassed(5, Note("due")); });
  PlaybackController::me->SetSpeedFactor(25);
  // At factor 25 the 5 seconds shrink to 0.2: after 0.15 real seconds 3.75 have passed, after 0.25
  // it is 6.25.
  Wait(0.15);
  EXPECT_EQ(Notes(), "");
  Wait(0.1);
  EXPECT_EQ(Notes(), "due");
}

TEST_F(SceneTimersTest, IdsCountWithinEachReactionWhateverItSetsOff) {
  Begin([&](Yard& y, int) {
    y.OnEvent("inner", [&] { y.OnSecondsPassed(7, {}); });
    y.OnEvent("outer", [&] {
      y.OnSecondsPassed(2.5, {});
      y.OnSecondsPassed(1'000'000, {});
      LF::SentEvent("inner");
      y.OnSecondsPassed(0.3, {});
    });
  });
  const Subscription listening = bus().SetCallbackForEvent.Register(
      [&](const Ref<Registration>& armed) { Note(armed->id)(); });
  LF::SentEvent("outer");
  // An id is a running number, a # and the delay. The inner reaction starts again at 0, and the
  // outer one then goes on with 2.
  EXPECT_EQ(Notes(), "0#2.5 1#1000000 0#7 2#0.3");
}

TEST_F(SceneTimersTest, WhatWaitsBehindTheRemovalOfTheSceneNeverRuns) {
  Begin();
  InYard([&](Yard& y) {
    // The reset runs first from the queue and takes the scene away, so the callback queued behind
    // it is dropped with it.
    y.AddExecuteCallback([] { LevelController::me->ResetLevel(); });
    y.AddExecuteCallback(Note("stale"));
  });
  Wait(1);
  EXPECT_EQ(Notes(), "");
}

}  // namespace
}  // namespace game
