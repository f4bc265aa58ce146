/*
 * Checks how often and in which order timers run when time advances in frames, 120 of them making
 * two seconds.
 */
#include "stage/motion/timers.h"

#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

using TimersTest = StageFixture;

TEST_F(TimersTest, KeepTheirRateWhateverTheDisplaysIs) {
  // At 4500 a second one frame must run a timer 75 times.
  for (const int per_second : {20, 32, 4500}) {
    int runs = 0;
    const Subscription timer = stage.timers().Every(1000.0 / per_second, [&] { ++runs; });
    RunFrames(120);
    EXPECT_EQ(runs, 2 * per_second);
  }
}

TEST_F(TimersTest, DoNotMakeUpForAStall) {
  const Subscription timer = stage.timers().Every(50, Note("tick"));
  // About 200 ticks fall due during the sleep, but one runs.
  device.SleepUntil(10'000);
  RunFrames(1);
  EXPECT_EQ(log.size(), 1);
}

TEST_F(TimersTest, RunInTheOrderDueAndMayCancelEachOther) {
  // All three fall due within the first frame, so they run by due time, not in the order added.
  Subscription doomed = stage.timers().After(9, Note("doomed"));
  const Subscription late = stage.timers().After(12, Note("late"));
  const Subscription early = stage.timers().After(3, [&] {
    log.push_back("early");
    doomed.Cancel();
  });
  RunFrames(3);
  EXPECT_EQ(log, (Log{"early", "late"}));
}

}  // namespace
}  // namespace stage
