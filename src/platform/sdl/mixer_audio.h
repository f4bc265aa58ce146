#pragma once

#include <array>
#include <map>

#include "platform/audio.h"
#include "platform/posix/thread_pool.h"
#include "platform/sdl/handles.h"

namespace platform::sdl {

// Volumes are plain factors on the amplitude. Without a sound device everything plays in silence.
class MixerAudio final : public Audio {
 public:
  MixerAudio();
  ~MixerAudio() override;

  // Starts the sounds that were waiting for their samples, and frees what has ended.
  void Update();
  int busyChannels() const;

  std::unique_ptr<Channel> Play(std::shared_ptr<const Sound> sound, double volume,
                                Looping looping) override;
  void SetMasterVolume(double volume) override;
  void Prepare(std::shared_ptr<const Sound> sound) override;
  void Release(const Sound& sound) override { decoded_.erase(&sound); }

 private:
  struct Decoded;
  class Voice;
  class VoiceChannel;

  void FreeEndedVoices();

  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool has_device_;
  std::map<const Sound*, std::shared_ptr<Decoded>> decoded_;
  std::array<std::shared_ptr<Voice>, kChannels> voices_;
  // Its own, so that a click never waits for a garden's pictures, nor for one piece of music.
  posix::ThreadPool decoders_{3};
};

}  // namespace platform::sdl
