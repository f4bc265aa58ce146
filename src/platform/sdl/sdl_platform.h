#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform::sdl {

// The real device: a window, speakers, the user's files and the network.
class SdlPlatform final : public Platform {
 public:
  // Opens the window. Throws an Error of one line when there is no display or no OpenGL.
  explicit SdlPlatform(Size window_size = {1284, 845});
  ~SdlPlatform() override;

  Audio& audio() override;
  Clock& clock() override;
  Files& files() override;
  Network& network() override;
  Random& random() override;
  Rating& rating() override;
  System& system() override;
  Window& window() override;
  Workers& workers() override;

  std::vector<Event> Poll() override;
  void SleepUntil(double milliseconds) override;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace platform::sdl
