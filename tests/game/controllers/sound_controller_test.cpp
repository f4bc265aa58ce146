/*
 * Checks the sound controller by what the simulated audio device ends up playing. The fixture puts
 * four sounds in the shared package before it starts the game; the tests then play, fade, silence
 * or restore them and read the volume back from the device, with -1 for a sound that is not there.
 * Fades need game time, so those tests wait between the call and the reading.
 */
#include "game/controllers/sound_controller.h"

#include "game/elements/fader.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

namespace amf = platform::amf;
constexpr auto kLoop = platform::Looping::kForever;
const SoundClass kTune{"tune"}, kRain{"rain"}, kWind{"wind"}, kBang{"bang"};

class SoundTest : public support::GameFixture {
 protected:
  void SetUp() override {
    for (const SoundClass& each : {kTune, kRain, kWind, kBang}) sharedPackage().Sound(each.name);
    Start();
  }

  SoundController& sound() { return *SoundController::me; }
  // -1 when it does not play.
  double Heard(const SoundClass& which) {
    const auto* const playing = device().audio().Find(which.name);
    return playing ? playing->volume : -1;
  }
};

// Both plays sound at once, but stopping the class ends the later one, at 0.7. The first goes on
// at 0.2 in the device although the controller no longer counts the class as playing.
TEST_F(SoundTest, ReachesOnlyTheLastPlayingOfASound) {
  sound().PlaySound(kBang, 0.2);
  sound().PlaySound(kBang, 0.7);
  sound().StopSound(kBang);
  EXPECT_EQ(Heard(kBang), 0.2);
  EXPECT_FALSE(sound().IsPlaying(kBang));
}

TEST_F(SoundTest, RecordsNothingWhenNoChannelIsFree) {
  // Takes up the channels, so that the loop on the next line finds none left.
  for (int i = 0; i < platform::Audio::kChannels; ++i) sound().PlaySound(kBang);
  sound().PlaySound(kRain, 1, kLoop);
  EXPECT_FALSE(sound().IsPlaying(kRain));
  EXPECT_TRUE(device().system().HasTraced("PLAYING TOO MANY SOUNDS"));
}

TEST_F(SoundTest, TheGlobalVolumeReachesMusicAndLoopsButNotOneShots) {
  sound().PlayMusic(kTune);
  sound().SetMusicVolume(0.3);
  sound().PlaySound(kRain, 0.5, kLoop);
  sound().PlaySound(kBang, 0.8);
  sound().SetGlobalVolume(0);
  EXPECT_EQ(std::tuple(Heard(kTune), Heard(kRain), Heard(kBang)), std::tuple(0, 0, 0.8));
  sound().SetGlobalVolume(1);
  EXPECT_EQ(std::tuple(Heard(kTune), Heard(kRain)), std::tuple(0.3, 0.5));

  // The end of a level silences loops and one-shots, while music plays on at 0.3.
  bus().destroyedLevel.Execute();
  EXPECT_EQ(std::tuple(Heard(kTune), Heard(kRain), Heard(kBang)), std::tuple(0.3, -1, -1));
}

TEST_F(SoundTest, RestartedMusicIsAtFullVolumeUnlessItMustBeSilent) {
  const auto restarted = [&] {
    sound().StopMusic();
    sound().PlayMusic();
    return Heard(kTune);
  };
  sound().PlayMusic(kTune);
  sound().SetMusicVolume(0.3);
  EXPECT_EQ(restarted(), 1);
  sound().SetGlobalVolume(0);
  EXPECT_EQ(restarted(), 0);
  sound().SetGlobalVolume(1);
  settings().MUSIC_ENABLED = false;
  EXPECT_EQ(restarted(), 0);
  sound().SetMusicVolume(0.3);
  EXPECT_EQ(Heard(kTune), 0);
}

TEST_F(SoundTest, ANewFadeEndsTheOldOneWhereItStands) {
  sound().PlayMusic(kTune);
  sound().PlaySound(kRain, 1, kLoop);
  sound().FadeSoundTo(kRain, 0, 1);
  Wait(0.5);
  sound().MuteMusic();
  Wait(1);
  // Cut off halfway, the fade from 1 to 0 stands at 0.25 and not 0.5, since it eases out: (1 -
  // 0.5) squared.
  EXPECT_NEAR(Heard(kRain), 0.25, 0.02);
  EXPECT_EQ(Heard(kTune), 0);
}

TEST_F(SoundTest, MusicFollowsAFadeToBlackAndStaysSilent) {
  sound().PlayMusic(kTune);
  sound().SetMusicVolume(0.8);
  Fader::me->Transition();
  Wait(4);
  EXPECT_NEAR(Heard(kTune), 0, 0.005);
}

TEST_F(SoundTest, ASnapshotBringsBackMusicAndLoopsAtTheirFadesTargets) {
  sound().PlayMusic(kTune);
  sound().SetMusicVolume(0.4);
  sound().PlaySound(kRain, 1, kLoop);
  sound().FadeSoundTo(kRain, 0.2, 5);
  Wait(1);
  const amf::Value snapshot = sound().GetSoundData();
  // Still far from 0.2, so the 0.2 after the restart must come from the fade's target.
  EXPECT_GT(Heard(kRain), 0.5);

  Restart();
  // Not in the snapshot, so restoring has to stop it.
  sound().PlaySound(kWind, 1, kLoop);
  sound().SetSoundData(snapshot);
  EXPECT_EQ(std::tuple(Heard(kTune), Heard(kRain), Heard(kWind)), std::tuple(0.4, 0.2, -1));
}

TEST_F(SoundTest, RefusesAMalformedSnapshot) {
  // The last bad value is a good snapshot except for its music, which names an unknown tune.
  amf::Object music, snapshot = sound().GetSoundData().AsObject();
  music.Set("name", "no such tune");
  snapshot.Set("bgMusic", music);
  for (const amf::Value& bad : {amf::Value(3), amf::Value(amf::Object()), amf::Value(snapshot)}) {
    EXPECT_THROW(sound().SetSoundData(bad), Error);
  }
}

}  // namespace
}  // namespace game
