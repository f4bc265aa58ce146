/*
 * Turns the text of a sound into a levelled Ogg file by running other programs in a scratch
 * folder. BakeSound resolves includes, then asks the cache for the result, with Bake as the way to
 * make it. Bake picks a renderer by file extension; whichever runs leaves its result under
 * kRendering, which is read back, given its ends, levelled and encoded. Settings are `bake:`
 * directives inside the text itself. Listen sends files down the same path, then measures the
 * result and draws it.
 */
#include "devtools/content/sound/sound_baker.h"

#include <cstdio>
#include <optional>
#include <sstream>

#include "devtools/content/files.h"
#include "devtools/content/sound/midi.h"
#include "devtools/content/sound/sox.h"
#include "platform/error.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr Cache::Recipe kRecipe{"sound", 2};
constexpr char kInstruments[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr char kRendering[] = "rendering.wav";

// Effects are judged by their loudest moment, music by its loudest phrase.
struct Loudness {
  double decibels;
  double window_seconds;
};
constexpr Loudness kEffect{-18, 0.3};
constexpr Loudness kMusic{-22, 4};

// What follows `marker` on the first line that has it.
std::optional<std::string> Directive(const std::string& text, std::string_view marker) {
  const std::size_t found = text.find(marker);
  if (found == std::string::npos) return std::nullopt;
  const std::size_t start = found + marker.size();
  // Without a line break the count is far too large, and substr stops at the end of the text.
  // "bake: gain -3" with the marker "bake: gain " gives "-3".
  return text.substr(start, text.find('\n', start) - start);
}

// The text with each `#include "FILE"` replaced, so that it alone decides what is rendered.
std::string WithIncludes(const std::string& text, const fs::path& kit) {
  std::istringstream lines(text);
  std::string whole;
  for (std::string line; std::getline(lines, line);) {
    const auto quoted = Directive(line, "#include \"");
    // Included files may include others; their names too are looked up in `kit`, not beside the
    // file that includes them. Anything else on an include line is dropped.
    whole +=
        quoted ? WithIncludes(ReadFile(kit / quoted->substr(0, quoted->find('"'))), kit) : line;
    whole += '\n';
  }
  return whole;
}

void RenderCsound(const Workbench& bench, const std::string& text) {
  bench.Put("piece.csd", text);
  const std::string log = bench.Run({"csound", "--nodisplays", "--messagelevel=0", "--wave",
                                     "--format=float", "-o", kRendering, "piece.csd"});
  // Its exit code does not tell of notes that failed.
  if (log.find("ERROR") != std::string::npos) throw platform::Error(log);
}

// Answers the length of the tune.
double RenderAbc(const Workbench& bench, const std::string& text) {
  bench.Put("tune.abc", text);
  const std::string log = bench.Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
  // Directive serves here as a plain test for the word, so a mere warning also stops the bake.
  if (Directive(log, "Error") || Directive(log, "Warning")) throw platform::Error(log);

  const platform::Bytes midi = bench.Get("tune.mid");
  // Without the added silence the rendering could stop with the last notes still sounding, and
  // FoldTail would have no tail to lay over the start.
  bench.Put("tune.mid", WithRoomToRingOut(midi));
  bench.Run({"fluidsynth", "-ni", "-r", std::to_string(Recording::kRate), "-O", "float", "-o",
             "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55", "-o",
             "synth.reverb.level=0.8", "-F", kRendering, kInstruments, "tune.mid"});
  // Measured on the tune up to its last bar line, since that is where the loop must close; the
  // silence is not part of it.
  return MidiSeconds(midi);
}

// Lines that begin with # are comments; the others are SSML.
void RenderSpeech(const Workbench& bench, const std::string& text) {
  std::istringstream lines(text);
  std::string speech;
  for (std::string line; std::getline(lines, line);) {
    // Directives stand on such lines too. They are kept from being spoken here, while the voice is
    // still read from the whole text below.
    if (!line.starts_with('#')) speech += line + '\n';
  }
  bench.Put("speech.txt", speech);
  bench.Run({"espeak-ng", "-m", "-v", Directive(text, "bake: voice ").value_or("en"), "-f",
             "speech.txt", "-w", "dry.wav"});
  // A little air around the voice takes the machine out of it.
  bench.Run({"sox", "-R", "dry.wav", kRendering, "gain", "-9", "highpass", "110", "lowpass", "4200",
             "pad", "0", "0.4", "reverb", "35", "60", "40"});
}

// An extension other than .abc and .csd is taken as speech. The answer is the length in seconds, a
// line break and the Ogg bytes, which BakeSound takes apart again.
platform::Bytes Bake(const std::string& text, const fs::path& kind) {
  const Workbench bench;
  std::optional<double> tune_seconds;
  if (kind == ".abc") {
    tune_seconds = RenderAbc(bench, text);
  } else if (kind == ".csd") {
    RenderCsound(bench, text);
  } else {
    RenderSpeech(bench, text);
  }

  Recording recording = ReadRecording(bench, kRendering);
  // The default differs: a tune loops unless it says "bake: once", anything else plays once unless
  // it says "bake: loop".
  const bool loops =
      tune_seconds ? !Directive(text, "bake: once") : Directive(text, "bake: loop").has_value();
  if (!loops) {
    TrimAndFade(recording);
  } else if (tune_seconds) {
    FoldTail(recording, *tune_seconds);
  } else {
    CrossfadeEnds(recording);
  }
  const Loudness loudness = tune_seconds ? kMusic : kEffect;
  // Added to the target, not to the samples: a tune with "bake: gain -3" is levelled to -22 - 3 =
  // -25 dB. Text that is not a number makes stod throw, which BakeSound reports with the file's
  // name.
  const double gain = std::stod(Directive(text, "bake: gain ").value_or("0"));
  // Comes after the ends are done, because folding or trimming changes the samples whose loudness
  // is measured.
  Level(recording, loudness.decibels + gain, loudness.window_seconds);
  return std::to_string(recording.seconds()) + '\n' + EncodeOgg(bench, recording);
}

void Describe(const platform::Sound& sound) {
  const Workbench bench;
  bench.Put("sound.ogg", sound.ogg);
  // Measures the decoded Ogg, so the figures include what encoding did to the peaks.
  const Recording decoded = ReadRecording(bench, "sound.ogg");
  // The window is that of effects for tunes as well, so a tune's figure here is not the one Level
  // aimed at.
  std::printf("%-26s %6.2f s   peak %5.1f dB   loudest %5.1f dB\n", sound.name.c_str(),
              sound.seconds, PeakDecibels(decoded),
              LoudnessDecibels(decoded, kEffect.window_seconds));
  // At 20,000 samples a second the picture reaches up to 10 kHz. The null output `-n` means that
  // no sound is written.
  bench.Run({"sox",         "sound.ogg", "-n",  "channels", "1",   "rate",     "20k",
             "spectrogram", "-x",        "400", "-y",       "193", "-z",       "80",
             "-t",          sound.name,  "-c",  "",         "-o",  "sound.png"});
  WriteFile(sound.name + ".ogg", sound.ogg);
  WriteFile(sound.name + ".png", bench.Get("sound.png"));
}

}  // namespace

// The try spans the whole body, so a failure in reading, rendering or parsing comes out as an
// Error that starts with the source's path.
platform::Sound BakeSound(const fs::path& source, const fs::path& content_root, Cache& cache) try {
  const std::string text = WithIncludes(ReadFile(source), content_root / "cast/sound");
  const platform::Bytes baked =
      cache.Get(kRecipe, text, [&] { return Bake(text, source.extension()); });
  // Only the first line break divides; the Ogg bytes after it may hold more of them.
  const std::size_t line_end = baked.find('\n');
  return {.name = source.stem(),
          .seconds = std::stod(baked.substr(0, line_end)),
          .ogg = baked.substr(line_end + 1)};
} catch (const std::exception& error) {
  throw platform::Error(source.string() + ": " + error.what());
}

int Listen(const std::vector<fs::path>& files, const fs::path& content_root, Cache& cache) {
  int exit_code = 0;
  for (const fs::path& file : files) {
    try {
      // A file that fails is reported and the rest still get their turn; the exit code remembers
      // it.
      Describe(BakeSound(file, content_root, cache));
    } catch (const platform::Error& error) {
      std::fprintf(stderr, "%s\n", error.what());
      exit_code = 1;
    }
  }
  return exit_code;
}

}  // namespace content
