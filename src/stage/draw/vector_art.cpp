#include "stage/draw/vector_art.h"

#include <algorithm>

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

// Over the image, which covers the area.
Raster Paint(const Rect& area, Image image, double resolution, const VectorArt::Painter& paint) {
  Canvas canvas{std::move(image)};
  cairo_scale(canvas.cairo(), resolution, resolution);
  cairo_translate(canvas.cairo(), -area.x, -area.y);
  paint(canvas.cairo(), area);
  return std::make_shared<const Image>(std::move(canvas).TakeImage());
}

// The image in the top left corner of a larger, clear one.
Image Enlarged(const Image& image, Size size) {
  if (image.size == size) return image;
  Image larger(size);
  for (int row = 0; row < image.size.height; ++row) {
    const auto from = image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * image.size.width;
    std::copy(from, from + image.size.width,
              larger.pixels.begin() + static_cast<std::ptrdiff_t>(row) * size.width);
  }
  return larger;
}

}  // namespace

void VectorArt::Draw(DrawContext& context, const Rect& bounds, const Painter& paint) {
  const Rect view = context.visibleArea();
  if (!view.Intersects(bounds)) return;
  ChooseResolution(context.scale(), bounds);

  // Counted in pixels from the corner of a clear border, which softens the drawing's edge.
  const double pixel = 1 / resolution_;
  if (const Point corner = bounds.Inflated(pixel).topLeft(); corner != corner_) {
    Discard();
    corner_ = corner;
  }
  const Matrix to_units = Matrix::Translation(corner_) * Matrix::Scaling(pixel, pixel);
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
      const auto before = tiles_.find({column, row});
      const Raster& tile = in_view[{column, row}] =
          Tile(area, size, before == tiles_.end() ? nullptr : before->second, paint);
      context.DrawRaster(tile, area);
    }
  }
  tiles_ = std::move(in_view);
  added_.reset();
}

// A tile painted before keeps what it holds, with the marks added since painted over it: painting
// only those costs a fraction of the whole, as when a text grows by a letter.
Raster VectorArt::Tile(const Rect& area, Size size, const Raster& before,
                       const Painter& paint) const {
  if (!before || before->size.width > size.width || before->size.height > size.height) {
    return Paint(area, Image(size), resolution_, paint);
  }
  const bool touched = added_ && added_->area.Intersects(area.Inflated(1 / resolution_));
  if (touched) return Paint(area, Enlarged(*before, size), resolution_, added_->paint);
  return before->size == size ? before : std::make_shared<const Image>(Enlarged(*before, size));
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
