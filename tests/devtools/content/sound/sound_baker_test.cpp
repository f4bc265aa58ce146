/*
 * Bakes sounds from their text sources and measures the results. Bake writes a source below a
 * temporary root and renders it with a cache that lasts for the whole test, so a second call with
 * the same name shows whether a change is noticed.
 */
#include "devtools/content/sound/sound_baker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/content/files.h"
#include "devtools/content/sound/sox.h"
#include "platform/error.h"
#include "tests/support/temporary_folder.h"

namespace content {
namespace {

class SoundBakerTest : public testing::Test {
 protected:
  platform::Sound Bake(const std::string& name, const std::string& text) {
    WriteFile(root / name, text);
    return BakeSound(root / name, root, cache);
  }

  support::TemporaryFolder folder;
  // The order of these members matters, since each is built from the one before.
  std::filesystem::path root = folder.path();
  Cache cache{root / "cache"};
};

TEST_F(SoundBakerTest, ATuneLoopsAtItsLastBarLineEvenAfterARest) {
  // A quarter lasts half a second at this tempo, so two bars of three take 3 seconds. Trimming the
  // closing rests would leave 2.
  const auto tune = Bake("tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nCEG | c z z |\n");
  EXPECT_NEAR(tune.seconds, 3, 1e-3);
}

TEST_F(SoundBakerTest, AnEffectIsLevelledTrimmedAndRenderedAnewWhenItsKitChanges) {
  const std::string piece =
      "<CsoundSynthesizer>\n<CsInstruments>\n#include \"kit.orc\"\n</CsInstruments>\n"
      "<CsScore>\ni 1 0 2\n</CsScore>\n</CsoundSynthesizer>\n";
  // The piece stays the same and only the included kit changes, so a stale result would still last
  // 0.5 seconds in the second round. The score asks for 2 seconds, but the tone falls silent after
  // `seconds`, and the rest must be trimmed. Its faint amplitude of 0.01 has to be raised to the
  // common loudness.
  for (const double seconds : {0.5, 1.0}) {
    WriteFile(root / "cast/sound/kit.orc", "0dbfs = 1\ninstr 1\nout oscili(linseg:k(0.01, " +
                                               std::to_string(seconds) +
                                               ", 0.01, 0.001, 0), 440)\nendin\n");
    const platform::Sound sound = Bake("hum.csd", piece);
    EXPECT_NEAR(sound.seconds, seconds, 0.01);

    const Workbench bench;
    bench.Put("hum.ogg", sound.ogg);
    EXPECT_NEAR(LoudnessDecibels(ReadRecording(bench, "hum.ogg"), 0.3), -18, 0.5);
  }
}

TEST_F(SoundBakerTest, AShortBarFailsWithTheFilesName) {
  // The middle bar has three quarters where the metre asks for four.
  EXPECT_THAT([&] { Bake("limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCEGc | CEG | CEGc |\n"); },
              testing::ThrowsMessage<platform::Error>(testing::HasSubstr("limp.abc")));
}

}  // namespace
}  // namespace content
