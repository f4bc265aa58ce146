#pragma once

#include <vector>

#include "stage/base/types.h"

namespace content {

// Where the cells of a sheet lie, in pixels. Each has a caption under it.
struct Layout {
  static constexpr int kCaptionHeight = 16;

  struct Strip {
    stage::Rect view;  // what each of its cells shows, in units
    int cells = 1;
  };

  // As large as fits on a sheet of a handy size, but no larger than that zoom.
  static Layout Of(const std::vector<Strip>& strips, double largest_zoom);

  double zoom = 1;
  stage::Size size;
  std::vector<stage::Rect> cells;  // strip by strip
};

}  // namespace content
