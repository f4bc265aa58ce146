/*
 * Plays a generated tone through the real mixer and measures what comes out, with a file in place
 * of the speakers. Tests start sounds, call Update until a condition holds, then take the length
 * and mean level of the recorded samples. Closing the mixer before the final measurement ensures
 * that the recording is complete. Volume, looping, reuse of channels, damaged sounds and a missing
 * device are judged this way.
 */
#include <gtest/gtest.h>

#include "platform/posix/disk_files.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/vorbis.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"

namespace platform::sdl {
namespace {

using support::ScopedVariable;

struct Heard {
  double seconds = 0;  // of sound, silence not counted
  double level = 0;    // the mean amplitude of that sound, 1 being the loudest possible
};

// SDL's disk driver writes to a file what the speakers would get.
class MixerTest : public testing::Test {
 protected:
  static constexpr double kSeconds = 0.5;
  static constexpr double kLevel = 0.5;

  // In mono and at another rate than the mixer's, so that it has to be converted.
  std::shared_ptr<const Sound> Tone() {
    const std::string path = folder / "tone.ogg";
    // A square wave stays at its full amplitude, so its mean level is simply the volume, 0.5.
    // Needs the sox program on the machine.
    EXPECT_EQ(std::system(("sox -r 22050 -n " + path + " synth 0.5 square 50 vol 0.5").c_str()), 0);
    return std::make_shared<Sound>(Sound{"tone", kSeconds, *posix::DiskFiles().Read(path)});
  }

  Heard Listen() {
    const Bytes bytes = *posix::DiskFiles().Read(folder / "speakers");
    Samples samples(bytes.size() / 2);
    bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * 2);
    // Drops silence before, between and after sounds, so the time taken to start or stop does not
    // affect the result.
    std::erase(samples, 0);
    // Two bytes make a sample and two samples, left and right, make one moment. With no samples
    // left the loop below never divides, and the level stays 0.
    Heard heard{.seconds = samples.size() / 2.0 / kSampleRate};
    for (const int sample : samples) heard.level += std::abs(sample) / 32768.0 / samples.size();
    return heard;
  }

  Heard ListenToTheEnd() {
    EXPECT_TRUE(UpdateUntil([&] { return audio->busyChannels() == 0; }));
    audio.reset();
    return Listen();
  }

  bool UpdateUntil(auto condition) {
    return support::WaitUntil([&] {
      audio->Update();
      return condition();
    });
  }

  support::TemporaryFolder folder;
  std::shared_ptr<const Sound> tone = Tone();
  // Set before the mixer below is built, since SDL reads these variables when it opens the device.
  // The order of these members matters.
  ScopedVariable driver{"SDL_AUDIODRIVER", "disk"}, file{"SDL_DISKAUDIOFILE", folder / "speakers"};
  std::optional<MixerAudio> audio{std::in_place};
};

TEST_F(MixerTest, PlaysASoundWholeAtItsVolumeTimesTheMasters) {
  audio->SetMasterVolume(0.5);
  audio->Play(tone, 1, Looping::kOnce)->SetVolume(0.25);
  // Letting go of the sound while it plays must not cut it short.
  audio->Release(*tone);
  const Heard heard = ListenToTheEnd();
  EXPECT_NEAR(heard.seconds, kSeconds, 0.01);
  // 0.5 × 0.5 × 0.25 gives an expected level of 0.0625.
  EXPECT_NEAR(heard.level, kLevel * 0.5 * 0.25, 0.003);
}

TEST_F(MixerTest, ALoopPlaysUntilItIsStopped) {
  const auto loop = audio->Play(tone, 1, Looping::kForever);
  // More than 1 second of a half-second tone can only come from repeating it.
  ASSERT_TRUE(UpdateUntil([&] { return Listen().seconds > 2 * kSeconds; }));
  loop->Stop();
  EXPECT_NEAR(ListenToTheEnd().level, kLevel, 0.02);
}

TEST_F(MixerTest, AChannelThatEndedHasNoSayOverTheSoundInItsPlace) {
  std::vector<std::unique_ptr<Channel>> earlier;
  // Play gives null once the channels are used up; the assertion inside ends the loop should that
  // never happen.
  while (auto channel = audio->Play(tone, 1, Looping::kForever)) {
    earlier.push_back(std::move(channel));
    ASSERT_LE(earlier.size(), Audio::kChannels);
  }
  EXPECT_EQ(earlier.size(), Audio::kChannels);
  for (auto& channel : earlier) channel->Stop();

  ASSERT_TRUE(audio->Play(tone, 1, Looping::kOnce));
  // These old handles may point at the channel the new sound now uses, and must neither mute nor
  // stop it.
  earlier.front()->SetVolume(0);
  earlier.front()->Stop();
  EXPECT_NEAR(ListenToTheEnd().seconds, kSeconds, 0.01);
}

TEST_F(MixerTest, ADamagedSoundIsSilentAndGivesItsChannelBack) {
  // Although asked to loop forever, a sound that cannot be decoded has to free its channel, or the
  // wait for silence would fail.
  for (const Bytes& ogg : {Bytes(), Bytes("not a sound"), tone->ogg.substr(0, 100)}) {
    audio->Play(std::make_shared<Sound>(Sound{"damaged", 1, ogg}), 1, Looping::kForever);
  }
  EXPECT_EQ(ListenToTheEnd().seconds, 0);
}

TEST_F(MixerTest, WithoutADeviceSoundsStillSeemToPlay) {
  // The first mixer has to close before the driver changes. It also leaves behind the file that is
  // read at the end.
  audio.reset();
  const ScopedVariable none("SDL_AUDIODRIVER", "none");
  audio.emplace();
  const auto channel = audio->Play(tone, 1, Looping::kForever);
  ASSERT_TRUE(channel);
  channel->SetVolume(0.5);
  EXPECT_EQ(ListenToTheEnd().seconds, 0);
}

}  // namespace
}  // namespace platform::sdl
