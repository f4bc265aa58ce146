#pragma once

#include <algorithm>
#include <cmath>

#include "stage/base/types.h"

// Resolutions, in pixels to the unit, for what is rasterised while the game runs.
namespace stage {

// At least `scale`, in steps of half an octave, so that a zoom passes through few of them.
inline double ResolutionFor(double scale) {
  constexpr double kCoarsest = 0.25;
  constexpr double kRoundingSlack = 1e-6;
  return std::exp2(std::ceil(2 * std::log2(std::max(scale, kCoarsest)) - kRoundingSlack) / 2);
}

// The most at which the area still makes a raster of a sensible size.
inline double FinestResolution(const Rect& area) {
  constexpr double kLongestSide = 2040;
  return kLongestSide / std::max(area.width, area.height);
}

}  // namespace stage
