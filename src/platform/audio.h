#pragma once

#include <memory>
#include <string>

#include "platform/bytes.h"

namespace platform {

struct Sound {
  std::string name;
  double seconds = 0;
  Bytes ogg;
};

// One playing of a sound. Dropping the channel does not stop it; once it has ended, its
// operations do nothing.
class Channel {
 public:
  virtual ~Channel() = default;

  virtual void SetVolume(double volume) = 0;
  virtual void Stop() = 0;
};

enum class Looping { kOnce, kForever };

// Sounds are decoded off the game's thread; one that is not ready starts as soon as it is.
class Audio {
 public:
  static constexpr int kChannels = 32;

  virtual ~Audio() = default;

  // Null when all channels are busy.
  virtual std::unique_ptr<Channel> Play(std::shared_ptr<const Sound> sound, double volume,
                                        Looping looping) = 0;
  virtual void SetMasterVolume(double volume) = 0;

  // Decodes the sound ahead of its first playing.
  virtual void Prepare(std::shared_ptr<const Sound> sound) = 0;
  // Frees the decoded samples, once they no longer play.
  virtual void Release(const Sound& sound) = 0;
};

}  // namespace platform
