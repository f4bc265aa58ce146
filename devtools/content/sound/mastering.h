#pragma once

#include <vector>

// What makes a raw rendering fit for the game: clean ends and a common level.
namespace content {

struct Recording {
  static constexpr int kRate = 44100;

  int channels = 1;
  std::vector<float> samples;  // interleaved

  double seconds() const { return static_cast<double>(samples.size()) / channels / kRate; }
};

double PeakDecibels(const Recording& recording);
// Of its loudest stretch of that length.
double LoudnessDecibels(const Recording& recording, double window_seconds);

// Brings that stretch to the target, or as near as it can without peaks close to full scale.
void Level(Recording& recording, double target_decibels, double window_seconds);

// For a sound that plays once: drops the silence at its end and fades both ends.
void TrimAndFade(Recording& recording);
// For a tune: what still rings after `seconds` is laid over its start.
void FoldTail(Recording& recording, double seconds);
// For an even noise: its end fades over into its start.
void CrossfadeEnds(Recording& recording);

}  // namespace content
