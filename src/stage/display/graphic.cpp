/*
 * Shows one page of a graphic symbol as a list of stamps, each a picture with its own matrix and
 * alpha. Bounds, drawing and hits all read page_, which must be a valid index into the pages.
 */
#include "stage/display/graphic.h"

#include <algorithm>

#include "stage/draw/draw_context.h"

namespace stage {

Rect Graphic::LocalBounds() const {
  Rect bounds;
  for (const Stamp& stamp : symbol_.pages[page_]) {
    bounds = bounds.Union(stamp.matrix.Map(pictures_[stamp.picture].area));
  }
  return bounds;
}

void Graphic::Draw(DrawContext& context) const {
  for (const Stamp& stamp : symbol_.pages[page_]) {
    context.DrawPicture(pictures_[stamp.picture], stamp.matrix, stamp.alpha);
  }
}

bool Graphic::Covers(Point local) const {
  return std::ranges::any_of(symbol_.pages[page_], [&](const Stamp& stamp) {
    return stamp.matrix.invertible() &&
           PictureCovers(pictures_[stamp.picture], stamp.matrix.Inverse().Map(local));
  });
}

bool PictureCovers(const PictureData& picture, Point point) {
  const Rect& area = picture.area;
  const HitMask& mask = picture.hitMask;
  // A picture without mask bits is never hit.
  if (!area.Contains(point) || mask.bits.empty()) return false;
  // Turns a share of the area into a cell, held to the last one: with 8 cells, 0.5 gives 4, and
  // 1.0 gives 7 instead of 8.
  const auto cell = [](double share, int count) {
    return static_cast<std::size_t>(std::min(share * count, count - 1.0));
  };
  const std::size_t column = cell((point.x - area.x) / area.width, mask.cells.width);
  const std::size_t row = cell((point.y - area.y) / area.height, mask.cells.height);
  return mask.bits[row * mask.cells.width + column];
}

}  // namespace stage
