#pragma once

#include <numbers>

#include "platform/geometry.h"

namespace content {

// Degrees clockwise from the right.
inline double AngleOf(platform::Point direction) {
  return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
}

// A sine that comes round once for each whole number.
inline double Swing(double turns) { return std::sin(2 * std::numbers::pi * turns); }

// From 0 to 1, starting and ending gently.
inline double Smooth(double share) { return share * share * (3 - 2 * share); }

}  // namespace content
