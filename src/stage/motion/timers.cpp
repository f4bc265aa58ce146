#include "stage/motion/timers.h"

#include <algorithm>

#include "stage/stage.h"

namespace stage {
namespace {

// So that a timer of three frames' length never waits for the fourth because of rounding.
constexpr double kSlackMilliseconds = 1e-6;
constexpr double kShortestPeriod = 0.2;
// A repeating timer that is further behind than this has met a stall, and skips what it missed.
constexpr double kLongestCatchUp = 100;

}  // namespace

Subscription Timers::After(double milliseconds, Action action) {
  // Never due at once, or a timer that renews itself would keep RunDue from returning.
  return Add(std::max(milliseconds, kShortestPeriod), std::nullopt, std::move(action));
}

Subscription Timers::Every(double milliseconds, Action action) {
  const double period = std::max(milliseconds, kShortestPeriod);
  return Add(period, period, std::move(action));
}

Subscription Timers::Add(double delay, std::optional<double> period, Action action) {
  const auto& timer = timers_.emplace_back(std::make_shared<Timer>());
  timer->due = stage_.Milliseconds() + delay;
  timer->period = period;
  timer->action = std::move(action);
  return Subscription(timer);
}

void Timers::RunDue() {
  const double now = stage_.Milliseconds();
  for (;;) {
    std::erase_if(timers_, [](const auto& timer) { return !timer->active; });
    const auto next = std::ranges::min_element(timers_, {}, &Timer::due);
    if (next == timers_.end() || (*next)->due > now + kSlackMilliseconds) return;

    const std::shared_ptr<Timer> timer = *next;
    if (timer->period) {
      timer->due = (now - timer->due > kLongestCatchUp ? now : timer->due) + *timer->period;
    } else {
      timer->active = false;
    }
    stage_.Dispatch(timer->action);
  }
}

}  // namespace stage
