#pragma once

#include <chrono>
#include <thread>

namespace support {

// For what another thread or process does. The limit is there only to end a test that has failed.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition holds) {
  using namespace std::chrono;
  const auto limit = steady_clock::now() + minutes(2);
  while (!holds()) {
    if (steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(milliseconds(2));
  }
  return true;
}

}  // namespace support
