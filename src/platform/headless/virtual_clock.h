#pragma once

#include <algorithm>

#include "platform/clock.h"

namespace platform::headless {

// Moves only when told to.
class VirtualClock final : public Clock {
 public:
  // `start` is the local time at 0 milliseconds, as seconds since 1970.
  explicit VirtualClock(std::time_t start) : start_(start) {}

  void AdvanceTo(double milliseconds) { now_ = std::max(now_, milliseconds); }
  void Advance(double milliseconds) { AdvanceTo(now_ + milliseconds); }

  double Milliseconds() const override { return now_; }
  std::tm LocalTime() const override {
    const std::time_t now = start_ + static_cast<std::time_t>(now_ / 1000);
    std::tm time{};
    gmtime_r(&now, &time);
    return time;
  }

 private:
  std::time_t start_;
  double now_ = 0;
};

}  // namespace platform::headless
