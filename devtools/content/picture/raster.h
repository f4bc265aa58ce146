#pragma once

#include "devtools/content/picture/drawing.h"
#include "stage/base/types.h"

namespace content {

inline constexpr stage::Rect kDesignArea{0, 0, 1284, 845};

// Pixels that know their place. The grid of pixels passes through the origin of the units.
struct Raster {
  stage::Image image;
  int left = 0;  // in pixels
  int top = 0;
  double density = 1;  // pixels for each unit

  stage::Rect Area() const;
  // That rectangle of its pixels; what lies outside the image is transparent.
  Raster Cut(const stage::Rect& pixels) const;
};

// A rectangle of units around all that the drawing draws, with some room to spare.
stage::Rect Survey(const Drawing& drawing);
// The drawing, cropped to its ink. Throws when it has none.
Raster Rasterise(const Drawing& drawing, stage::Rect surveyed, double density);

}  // namespace content
