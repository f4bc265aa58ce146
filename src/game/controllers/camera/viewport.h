#pragma once

#include "game/controllers/camera/framing.h"
#include "game/types.h"

namespace game {

// The framings that a screen allows.
struct Viewport {
  enum class Device { kPhone, kTablet };

  Viewport(const Rect& screen_area, Device device);

  // Covering the screen; or, when it is too small for that, showing all.
  Framing forceBounds(Framing framing) const;
  // Where the content heads for while a finger holds its target, perhaps past an edge.
  Point RubberBanded(const Framing& target, const Framing& content) const;
  // Never on a screen of the design area's own proportions, where all that shows is also covered.
  bool IsBordered(double scale) const;

  const Rect screen;
  const Framing showAllMat;   // the whole design area, with borders
  const Framing noBorderMat;  // the screen covered, the design area cropped
  const double showAllScale = showAllMat.scale;
  const double noBorderScale = noBorderMat.scale;
  const double firstTapScale = 1.05 * noBorderScale;
  // The limits of pinch and wheel.
  const double minScale = noBorderScale;
  const double maxScale;
};

}  // namespace game
