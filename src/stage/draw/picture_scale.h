#pragma once

#include <algorithm>
#include <cmath>

#include "stage/base/types.h"

// Pictures are decoded at a share of their own pixels: as many as the window shows of them, in
// steps of a quarter of an octave, so that a zoom passes through few sizes. Steps of half an
// octave held up to twice the pixels shown: at 1920x1080 the last garden's sky, shown at 0.75
// of its pixels, went up whole.
namespace stage {

// A share of 1 is the picture as baked; none is larger.
inline double DecodeShare(double shown) {
  constexpr double kRoundingSlack = 1e-6;
  constexpr double kSmallest = 1.0 / 64;
  constexpr double kStepsPerOctave = 4;
  const double steps =
      std::ceil(kStepsPerOctave * std::log2(std::max(shown, kSmallest)) - kRoundingSlack);
  return std::min(1.0, std::exp2(steps / kStepsPerOctave));
}

// The picture's pixels at that share, never fewer than one a side.
inline Size ScaledSize(Size pixels, double share) {
  const auto side = [share](int length) {
    return std::max(1, static_cast<int>(std::ceil(length * share - 1e-6)));
  };
  return share >= 1 ? pixels : Size{side(pixels.width), side(pixels.height)};
}

// The share of a picture's pixels that the placement of the unit square shows.
inline double ShownShare(Size pixels, const Matrix& placement) {
  return std::max(std::hypot(placement.a, placement.b) / pixels.width,
                  std::hypot(placement.c, placement.d) / pixels.height);
}

}  // namespace stage
