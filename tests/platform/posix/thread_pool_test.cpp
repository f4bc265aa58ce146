/*
 * Checks that jobs run on a worker thread while their completions wait for the owner to call
 * Complete, and that a throwing completion does not lose those behind it.
 */
#include "platform/posix/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/error.h"
#include "tests/support/wait_until.h"

namespace platform::posix {
namespace {

TEST(ThreadPool, CompletionsRunOnTheOwnersThreadAndSurviveOneThatThrows) {
  std::thread::id worked_on, completed_on;
  std::atomic<bool> both_finished = false;
  // A single worker takes the jobs in order, so once the third has set its flag the first two are
  // done.
  ThreadPool pool(1);
  pool.Run([] {}, [] { throw Error("a fault in the game"); });
  pool.Run([&] { worked_on = std::this_thread::get_id(); },
           [&] { completed_on = std::this_thread::get_id(); });
  pool.Run([&] { both_finished = true; }, [] {});
  ASSERT_TRUE(support::WaitUntil([&] { return both_finished.load(); }));

  EXPECT_THROW(pool.Complete(), Error);
  pool.Complete();
  EXPECT_NE(worked_on, std::this_thread::get_id());
  EXPECT_EQ(completed_on, std::this_thread::get_id());
}

}  // namespace
}  // namespace platform::posix
