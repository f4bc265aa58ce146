#pragma once

#include <string>

#include "bench/frame_meter.h"

namespace bench {

// What stands beside every measure: the same machine's speed at plain work.
struct References {
  double frameCopy = 0;  // milliseconds to copy one frame's pixels
};

References MeasureReferences(platform::Size frame);

// Each measure beside its reference and its limit.
std::string Report(const std::string& title, const Measures& measures, const References& references,
                   double seconds_played, double wall_seconds);

}  // namespace bench
