/*
 * Measures time on a steady clock from the moment of construction and sleeps against that same
 * start, so a change of the system's time affects only LocalTime.
 */
#pragma once

#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace platform::posix {

class RealClock final : public Clock {
 public:
  double Milliseconds() const override { return Duration(Steady::now() - start_).count(); }

  std::tm LocalTime() const override {
    const std::time_t now = std::time(nullptr);
    std::tm time{};
    localtime_r(&now, &time);
    return time;
  }

  // Rounds up so as not to wake early: with nanosecond ticks, 1.5 ns becomes 2. A time already
  // past returns at once.
  void SleepUntil(double milliseconds) const {
    std::this_thread::sleep_until(start_ +
                                  std::chrono::ceil<Steady::duration>(Duration(milliseconds)));
  }

 private:
  using Steady = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double, std::milli>;

  Steady::time_point start_ = Steady::now();
};

}  // namespace platform::posix
