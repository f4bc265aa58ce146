#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Network {
 public:
  virtual ~Network() = default;

  // An HTTPS GET, bounded in size and time, of a server whose certificate checks out. `done` runs
  // on the game's thread, within Platform::Poll, with the body, or with nothing after any failure.
  virtual void Get(const std::string& url,
                   std::function<void(std::optional<std::string> body)> done) = 0;
};

}  // namespace platform
