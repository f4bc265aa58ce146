#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/random.h"
#include "platform/rating.h"
#include "platform/system.h"
#include "platform/window.h"
#include "platform/workers.h"

namespace platform {

// All that the game asks of a device. Behind it stands either sdl/ or headless/.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual Audio& audio() = 0;
  virtual Clock& clock() = 0;
  virtual Files& files() = 0;
  virtual Network& network() = 0;
  virtual Random& random() = 0;
  virtual Rating& rating() = 0;
  virtual System& system() = 0;
  virtual Window& window() = 0;
  virtual Workers& workers() = 0;

  // Runs the completions of finished background work and hands over the events since the last call.
  virtual std::vector<Event> Poll() = 0;
  // Returns when the clock has reached that time: by sleeping or, headless, by setting it.
  virtual void SleepUntil(double milliseconds) = 0;
};

}  // namespace platform
