/*
 * Measures and reshapes recordings in place. Samples of the channels are interleaved, so lengths
 * are counted in whole frames times channels. Level sets the loudness without passing the peak
 * ceiling, TrimAndFade cleans up the ends, and FoldTail and CrossfadeEnds each shorten a recording
 * so that its end runs on into its start.
 */
#include "devtools/content/sound/mastering.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// Leaves room for the overshoot of the Vorbis encoding.
constexpr double kCeilingDecibels = -2.5;
// About 1/500 of the peak's amplitude.
constexpr double kSilenceBelowPeakDecibels = -54;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.03;
constexpr double kCrossfadeSeconds = 0.5;

// The floor keeps silence finite, at -180 decibels.
double ToDecibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }
double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

// Whole frames, and no more than `share` of the recording.
std::size_t SamplesIn(const Recording& recording, double seconds, double share = 1) {
  const double frames = std::min(seconds, recording.seconds() * share) * Recording::kRate;
  return static_cast<std::size_t>(std::lround(frames)) * recording.channels;
}

}  // namespace

double PeakDecibels(const Recording& recording) {
  float peak = 0;
  for (const float sample : recording.samples) peak = std::max(peak, std::abs(sample));
  return ToDecibels(peak);
}

double LoudnessDecibels(const Recording& recording, double window_seconds) {
  const std::vector<float>& samples = recording.samples;
  // At least 1, as an empty recording would otherwise divide by zero below.
  const std::size_t window = std::max<std::size_t>(SamplesIn(recording, window_seconds), 1);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // The sum slides along: each new sample enters and the one a window earlier leaves, so one
    // pass finds the loudest stretch.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, energy);
  }
  return ToDecibels(std::sqrt(loudest / window));
}

void Level(Recording& recording, double target_decibels, double window_seconds) {
  // The smaller gain wins. From a loudness of -20 to a target of -14 takes 6 decibels, but a peak
  // of -6 leaves only 3.5 below the ceiling.
  const double gain =
      FromDecibels(std::min(target_decibels - LoudnessDecibels(recording, window_seconds),
                            kCeilingDecibels - PeakDecibels(recording)));
  for (float& sample : recording.samples) sample *= gain;
}

void TrimAndFade(Recording& recording) {
  std::vector<float>& samples = recording.samples;
  const double silence = FromDecibels(PeakDecibels(recording) + kSilenceBelowPeakDecibels);
  const auto last = std::find_if(samples.rbegin(), samples.rend(),
                                 [silence](float sample) { return std::abs(sample) > silence; });
  // Complete silence has no sample above the threshold and stays as long as it was.
  if (last == samples.rend()) return;
  samples.resize((samples.rend() - last) / recording.channels * recording.channels);

  // Measured after the cut. A quarter at most for each fade keeps the two from overlapping.
  const std::size_t in = SamplesIn(recording, kFadeInSeconds, 0.25);
  const std::size_t out = SamplesIn(recording, kFadeOutSeconds, 0.25);
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) samples.rbegin()[i] *= static_cast<float>(i) / out;
}

void FoldTail(Recording& recording, double seconds) {
  std::vector<float>& samples = recording.samples;
  const std::size_t length = SamplesIn(recording, seconds);
  // A tail longer than the loop goes round again: with a length of 4, sample 9 is added to 1. The
  // length must not be zero if there are samples.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void CrossfadeEnds(Recording& recording) {
  std::vector<float>& samples = recording.samples;
  const std::size_t overlap = SamplesIn(recording, kCrossfadeSeconds, 0.25);
  const std::size_t length = samples.size() - overlap;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double angle = M_PI_2 * i / overlap;
    // Sine and cosine keep the summed power even. The first sample becomes the one that followed
    // the new end, so the loop closes without a jump.
    samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
  }
  samples.resize(length);
}

}  // namespace content
