#pragma once

#include "game/types.h"

namespace game {

// Where the design area lies on the screen: its top left corner in pixels, and pixels to a unit.
struct Framing {
  Point position;
  double scale = 1;

  bool operator==(const Framing&) const = default;

  Point ToScreen(Point design) const { return design * scale + position; }
  Point ToDesign(Point screen) const { return (screen - position) * (1 / scale); }

  // What shows at that point of the screen stays there.
  Framing ScaledAbout(Point pivot, double new_scale) const {
    return {pivot - ToDesign(pivot) * new_scale, new_scale};
  }

  // A share of 1 gives exactly the other.
  Framing Towards(const Framing& other, double share) const {
    return {position * (1 - share) + other.position * share,
            scale * (1 - share) + other.scale * share};
  }
};

}  // namespace game
