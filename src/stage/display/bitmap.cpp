/*
 * Shows an image as a rectangle at the local origin; drawing and hit testing both use LocalBounds,
 * so they always agree.
 */
#include "stage/display/bitmap.h"

#include <utility>

#include "stage/draw/draw_context.h"

namespace stage {

Bitmap::Bitmap(Stage& stage, Image image, double pixels_per_unit)
    : DisplayObject(stage),
      image_(std::make_shared<const Image>(std::move(image))),
      pixels_per_unit_(pixels_per_unit) {}

Rect Bitmap::LocalBounds() const {
  // 200 by 100 pixels at 2 pixels per unit cover 100 by 50 units.
  return {0, 0, image_->size.width / pixels_per_unit_, image_->size.height / pixels_per_unit_};
}

void Bitmap::Draw(DrawContext& context) const { context.DrawRaster(image_, LocalBounds()); }

bool Bitmap::Covers(Point local) const { return LocalBounds().Contains(local); }

}  // namespace stage
