#pragma once

#include <ctime>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // Since the platform was made. Never goes back.
  virtual double Milliseconds() const = 0;
  virtual std::tm LocalTime() const = 0;
};

}  // namespace platform
