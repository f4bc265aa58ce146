/*
 * Plays Vorbis sounds through SDL_mixer, with one voice for each mixer channel in use. Play has a
 * sound decoded by a thread pool unless that was asked for before, takes a free channel and
 * returns a weak link to the voice. Update has to be called again and again: it takes in finished
 * samples, starts the voices that waited for them and frees the channels of those that ended. The
 * map and the voices share the samples, so a voice plays on when the map entry goes.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "platform/sdl/vorbis.h"

namespace platform::sdl {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms

// Factors above 1 are cut off and NaN counts as 0, so 0.5 gives 64 and 3.0 gives 128.
int ToMixerVolume(double volume) {
  return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

// The format is fixed; SDL converts it to whatever the device wants.
bool OpenDevice() {
  constexpr int kNoChanges = 0;
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, kNoChanges) == 0;
}

}  // namespace

struct MixerAudio::Decoded {
  std::shared_ptr<const Sound> sound;
  Samples samples;  // a decoder's until `ready`
  Mix_Chunk chunk{};
  bool ready = false;

  // The chunk only points into `samples`, so they must not be resized or replaced from here on.
  void Finish() {
    if (samples.empty()) std::cerr << "The sound " << sound->name << " is damaged\n";
    chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
             .alen = static_cast<Uint32>(samples.size() * sizeof(samples[0])),
             .volume = MIX_MAX_VOLUME};
    // Set for a damaged sound too: its voice stops waiting, has nothing to play and so gives its
    // channel back.
    ready = true;
  }
};

// Holds one of the mixer's channels, and the samples that it reads.
class MixerAudio::Voice {
 public:
  Voice(int number, std::shared_ptr<Decoded> decoded, Looping looping)
      : number_(number), decoded_(std::move(decoded)), looping_(looping) {}
  // Runs before `decoded_` lets go of the samples, so the mixer no longer reads them when they are
  // freed.
  ~Voice() { Stop(); }

  void StartIfReady() {
    if (!waiting_ || !decoded_->ready) return;
    waiting_ = false;
    Mix_PlayChannel(number_, &decoded_->chunk, looping_ == Looping::kForever ? -1 : 0);
  }
  void SetVolume(double volume) { Mix_Volume(number_, ToMixerVolume(volume)); }
  void Stop() {
    // Keeps a sound that is still being decoded from starting later.
    waiting_ = false;
    Mix_HaltChannel(number_);
  }
  // A waiting voice is silent too, but must keep its channel until its samples come.
  bool HasEnded() const { return !waiting_ && !Mix_Playing(number_); }

 private:
  int number_;
  std::shared_ptr<Decoded> decoded_;
  Looping looping_;
  bool waiting_ = true;
};

// Does not own the voice: dropping the channel lets the sound play on, and calls after the voice
// is freed do nothing.
class MixerAudio::VoiceChannel final : public Channel {
 public:
  explicit VoiceChannel(std::weak_ptr<Voice> voice = {}) : voice_(std::move(voice)) {}

  void SetVolume(double volume) override {
    if (const auto voice = voice_.lock()) voice->SetVolume(volume);
  }
  void Stop() override {
    if (const auto voice = voice_.lock()) voice->Stop();
  }

 private:
  std::weak_ptr<Voice> voice_;
};

MixerAudio::MixerAudio() : has_device_(subsystem_.running() && OpenDevice()) {
  if (has_device_) Mix_AllocateChannels(kChannels);
  SetMasterVolume(1);
}

MixerAudio::~MixerAudio() {
  // Each voice halts its channel as it goes, which has to happen before the device is closed.
  voices_ = {};
  if (has_device_) Mix_CloseAudio();
}

void MixerAudio::Update() {
  decoders_.Complete();
  for (const auto& voice : voices_) {
    if (voice) voice->StartIfReady();
  }
  FreeEndedVoices();
  // A sound that no one else holds can never be played again.
  std::erase_if(decoded_, [](const auto& entry) { return entry.second->sound.use_count() == 1; });
}

int MixerAudio::busyChannels() const {
  return kChannels - static_cast<int>(std::ranges::count(voices_, nullptr));
}

std::unique_ptr<Channel> MixerAudio::Play(std::shared_ptr<const Sound> sound, double volume,
                                          Looping looping) {
  if (!has_device_) return std::make_unique<VoiceChannel>();
  FreeEndedVoices();
  const auto slot = std::ranges::find(voices_, nullptr);
  if (slot == voices_.end()) return nullptr;

  Prepare(sound);
  auto voice = std::make_shared<Voice>(slot - voices_.begin(), decoded_.at(sound.get()), looping);
  // A mixer channel keeps the volume set for its last sound, so the new one is set before the
  // start.
  voice->SetVolume(volume);
  voice->StartIfReady();
  *slot = voice;
  return std::make_unique<VoiceChannel>(voice);
}

void MixerAudio::SetMasterVolume(double volume) { Mix_MasterVolume(ToMixerVolume(volume)); }

void MixerAudio::Prepare(std::shared_ptr<const Sound> sound) {
  if (!has_device_ || decoded_.contains(sound.get())) return;
  const auto decoded = std::make_shared<Decoded>(Decoded{sound});
  // The entry holds the sound, so its address, the key, cannot pass to another sound meanwhile.
  decoded_[sound.get()] = decoded;
  decoders_.Run([decoded] { decoded->samples = DecodeVorbis(decoded->sound->ogg); },
                [decoded] { decoded->Finish(); });
}

void MixerAudio::FreeEndedVoices() {
  for (auto& voice : voices_) {
    if (voice && voice->HasEnded()) voice.reset();
  }
}

}  // namespace platform::sdl
