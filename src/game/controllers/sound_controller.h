#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/sound_class.h"
#include "game/tools/singleton.h"
#include "game/types.h"
#include "platform/amf/value.h"
#include "platform/audio.h"
#include "stage/base/lifetime.h"

namespace game {

// The sound effects and the one music, under one global volume. Only one fade runs at a time:
// starting another ends it where it stands.
class SoundController : public Singleton<SoundController> {
 public:
  static constexpr double uiVol = 0.13;

  SoundController();
  ~SoundController();

  // Of a sound that plays more than once at a time, only the last playing is within reach.
  void PlaySound(const SoundClass& sound, double volume = 1,
                 platform::Looping looping = platform::Looping::kOnce);
  void StopSound(const SoundClass& sound);
  // From its start until it is stopped, even when it has ended by itself.
  bool IsPlaying(const SoundClass& sound) const;
  void StopAllSounds();
  void StopAllLoopingSounds();
  void Clear();
  void SetSoundVolume(const SoundClass& sound, double volume);
  double GetSoundVolume(const SoundClass& sound) const;
  void FadeSoundTo(const SoundClass& sound, double volume, double time = 1);

  void PlayMusic(const SoundClass& music);
  // The last music again, at full volume whatever the music volume is.
  void PlayMusic();
  void StopMusic();
  // A time of -1 stands for the usual 0.7 seconds. Unmuting goes to full volume.
  void MuteMusic(bool muted = true, double time = -1);
  void SetMusicVolume(double volume);
  double GetMusicVolume() const { return music_volume_; }
  void FadeMusicTo(double volume, double time = 1);

  void SetGlobalVolume(double volume);

  // What a saved garden keeps of the sound. `music_volume` is saved in place of the present one.
  platform::amf::Value GetSoundData(std::optional<double> music_volume = {}) const;
  // Throws an Error when the snapshot is malformed or names an unknown sound.
  void SetSoundData(const platform::amf::Value& snapshot);

 private:
  struct Effect {
    std::unique_ptr<platform::Channel> channel;
    double volume = 1;
    bool playing = false;
  };
  struct SoundFade {
    SoundClass sound;
    double target = 0;
  };

  double MusicGain() const;
  void MoveMusicTo(double volume, double time);
  void Fade(double from, double to, double time, std::function<void(double)> set);
  void EndFade();
  void FollowScreenFade(double alpha, double time);

  double global_volume_ = 1;
  std::map<SoundClass, Effect> effects_;
  std::vector<SoundClass> looping_;  // one entry for each start

  SoundClass music_;
  std::unique_ptr<platform::Channel> music_channel_;
  double music_volume_ = 1;
  bool music_muted_ = false;

  stage::Lifetime fades_;
  std::optional<SoundFade> sound_fade_;
  Subscriptions listening_;
};

}  // namespace game
