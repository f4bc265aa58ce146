#pragma once

#include <functional>

namespace platform {

class Workers {
 public:
  virtual ~Workers() = default;

  // Runs `job` off the game's thread, then `done` on it, within Platform::Poll. The job must not
  // throw. Both may outlive their caller, so they should own what they touch.
  virtual void Run(std::function<void()> job, std::function<void()> done) = 0;
};

}  // namespace platform
