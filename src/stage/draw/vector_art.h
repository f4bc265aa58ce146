#pragma once

#include <functional>
#include <map>
#include <utility>

#include "stage/draw/draw_list.h"

using cairo_t = struct _cairo;

namespace stage {

class DrawContext;

// Shows a vector drawing through rasters that suit the scale at which it is seen. A raster serves
// a range of scales, so a zoom repaints only a few times.
class VectorArt {
 public:
  enum class Kind {
    kFigure,     // one raster, which can serve as a mask
    kLettering,  // oversampled, to be crisp between pixels too; in tiles, painted when in view
  };
  // Paints, in the drawing's units, at least what lies in the area.
  using Painter = std::function<void(cairo_t*, const Rect& area)>;

  explicit VectorArt(Kind kind) : kind_(kind) {}

  void Draw(DrawContext& context, const Rect& bounds, const Painter& paint);
  // Call when the drawing has changed.
  void Discard() { tiles_.clear(); }

 private:
  using Tiles = std::map<std::pair<int, int>, Raster>;  // by column and row

  void ChooseResolution(double scale, const Rect& bounds);

  Kind kind_;
  double resolution_ = 0;
  Tiles tiles_;
};

}  // namespace stage
