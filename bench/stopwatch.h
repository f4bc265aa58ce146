#pragma once

#include <chrono>

namespace bench {

// Wall-clock time, in milliseconds since it was made or last restarted.
class Stopwatch {
 public:
  void Restart() { begun_ = std::chrono::steady_clock::now(); }
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

}  // namespace bench
