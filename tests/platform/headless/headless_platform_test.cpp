/*
 * Checks the simulated platform that other tests can run on: the order in which polls deliver
 * work, how long sounds hold their channels on the simulated clock, and what is left after a run
 * ends. Nothing happens by itself; Poll delivers completions and SleepUntil moves time.
 */
#include "platform/headless/headless_platform.h"

#include <gmock/gmock.h>

namespace platform::headless {
namespace {

using testing::ElementsAre;

TEST(HeadlessPlatform, WorkAskedForByACompletionWaitsForTheNextPoll) {
  HeadlessPlatform platform;
  std::vector<std::string> log;
  platform.network().Answer("https://host/texts", "body");
  platform.workers().Run([&] { log.push_back("job"); },
                         [&] {
                           platform.network().Get("https://host/texts",
                                                  [&](auto body) { log.push_back(body.value()); });
                         });
  EXPECT_THAT(log, ElementsAre());
  // This poll runs the job and its completion, but the answer that the completion asks for must
  // wait for the next one, so one poll cannot go on without end.
  platform.Poll();
  EXPECT_THAT(log, ElementsAre("job"));
  platform.Poll();
  EXPECT_THAT(log, ElementsAre("job", "body"));
}

TEST(HeadlessPlatform, AOneShotHoldsItsChannelForItsLength) {
  HeadlessPlatform platform;
  RecordedAudio& audio = platform.audio();
  const auto purr = std::make_shared<Sound>(Sound{"purr", 2});
  const auto loop = audio.Play(purr, 1, Looping::kForever);
  // Starts at 1 because the loop already holds a channel.
  for (int i = 1; i < Audio::kChannels; ++i) ASSERT_TRUE(audio.Play(purr, 1, Looping::kOnce));
  // The sound lasts 2 seconds, so at 1999 ms the channels are still taken, and at 2000 ms just the
  // loop remains.
  platform.SleepUntil(1999);
  EXPECT_FALSE(audio.Play(purr, 1, Looping::kOnce));

  platform.SleepUntil(2000);
  loop->SetVolume(0.25);
  ASSERT_EQ(audio.playing().size(), 1);
  EXPECT_EQ(audio.Find("purr")->volume, 0.25);
  loop->Stop();
  EXPECT_FALSE(audio.IsPlaying("purr"));
  // The refused attempt is not counted as played.
  EXPECT_EQ(audio.TimesPlayed("purr"), Audio::kChannels);
}

TEST(HeadlessPlatform, TheNextRunFindsTheFilesAndNothingElse) {
  HeadlessPlatform platform;
  platform.files().Write("/documents/save", "kept");
  platform.workers().Run([] {}, [] { ADD_FAILURE() << "a stale completion ran"; });
  platform.network().Get("https://host", [](auto) { ADD_FAILURE() << "a stale answer came"; });
  platform.audio().Play(std::make_shared<Sound>(Sound{"music", 60}), 1, Looping::kForever);
  platform.system().Exit();

  platform.EndRun();
  EXPECT_TRUE(platform.Poll().empty());
  EXPECT_TRUE(platform.audio().playing().empty());
  EXPECT_EQ(platform.files().Read("/documents/save"), "kept");
  // The exit asked for in the earlier run was dropped with it, yet a new one must still arrive,
  // and once.
  platform.system().Exit();
  EXPECT_EQ(platform.Poll().size(), 1);
}

}  // namespace
}  // namespace platform::headless
