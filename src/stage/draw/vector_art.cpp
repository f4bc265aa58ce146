#include "stage/draw/vector_art.h"

#include "stage/draw/canvas.h"
#include "stage/draw/draw_context.h"
#include "stage/draw/resolution.h"

namespace stage {
namespace {

constexpr double kLetteringTile = 512;
constexpr double kLetteringOversampling = 1.4;
// A raster is kept while it has this many times the pixels wanted.
constexpr double kLeastShare = 0.92;
constexpr double kMostShare = 1.65;

Raster Paint(const Rect& area, Size size, double resolution, const VectorArt::Painter& paint) {
  Canvas canvas{Image(size)};
  cairo_scale(canvas.cairo(), resolution, resolution);
  cairo_translate(canvas.cairo(), -area.x, -area.y);
  paint(canvas.cairo(), area);
  return std::make_shared<const Image>(std::move(canvas).TakeImage());
}

}  // namespace

void VectorArt::Draw(DrawContext& context, const Rect& bounds, const Painter& paint) {
  const Rect view = context.visibleArea();
  if (!view.Intersects(bounds)) return;
  ChooseResolution(context.scale(), bounds);

  // Counted in pixels from the corner of a clear border, which softens the drawing's edge.
  const double pixel = 1 / resolution_;
  const Matrix to_units =
      Matrix::Translation(bounds.Inflated(pixel).topLeft()) * Matrix::Scaling(pixel, pixel);
  const Rect all{0, 0, std::ceil(bounds.width * resolution_) + 2,
                 std::ceil(bounds.height * resolution_) + 2};
  const Rect seen = to_units.Inverse().Map(view).Intersection(all);
  const double side = kind_ == Kind::kLettering ? kLetteringTile : std::max(all.width, all.height);

  Tiles in_view;
  for (int row = static_cast<int>(seen.y / side); row * side < seen.bottom(); ++row) {
    for (int column = static_cast<int>(seen.x / side); column * side < seen.right(); ++column) {
      const Rect pixels = all.Intersection({column * side, row * side, side, side});
      if (pixels.empty()) continue;
      const Rect area = to_units.Map(pixels);
      const Size size{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
      Raster& tile = tiles_[{column, row}];
      if (!tile) tile = Paint(area, size, resolution_, paint);
      context.DrawRaster(tile, area);
      in_view.emplace(std::pair(column, row), tile);
    }
  }
  tiles_ = std::move(in_view);
}

void VectorArt::ChooseResolution(double scale, const Rect& bounds) {
  const bool lettering = kind_ == Kind::kLettering;
  const double wanted = lettering ? scale * kLetteringOversampling : scale;
  const bool serves = resolution_ >= wanted * kLeastShare && resolution_ <= wanted * kMostShare;
  if (serves && !tiles_.empty()) return;

  double best = ResolutionFor(wanted);
  if (!lettering) best = std::min(best, FinestResolution(bounds));
  if (best != resolution_) Discard();
  resolution_ = best;
}

}  // namespace stage
