#pragma once

#include <functional>
#include <map>
#include <optional>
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
  void Discard() {
    tiles_.clear();
    added_.reset();
  }
  // Call instead when marks were only added on top of the drawing, all within `area`: the next
  // Draw paints them over what the rasters hold, unless the rasters have to move. Repeated before a
  // Draw, the last call holds, for what has been added since that Draw.
  void Overlay(const Rect& area, Painter added) { added_ = Added{area, std::move(added)}; }
  // Whether the last Overlay waits for a Draw that sees the drawing.
  bool overlayPending() const { return added_.has_value(); }

 private:
  using Tiles = std::map<std::pair<int, int>, Raster>;  // by column and row
  struct Added {
    Rect area;
    Painter paint;
  };

  void ChooseResolution(double scale, const Rect& bounds);
  Raster Tile(const Rect& area, Size size, const Raster& before, const Painter& paint) const;

  Kind kind_;
  double resolution_ = 0;
  Point corner_;  // of the first tile, in the drawing's units
  Tiles tiles_;
  std::optional<Added> added_;
};

}  // namespace stage
