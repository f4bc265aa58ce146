/*
 * Draws an object into an image through its stage's compositor, measures what an image shows, and
 * encodes an image as a PNG in memory.
 */
#include "stage/draw/snapshot.h"

#include "stage/display/display_object.h"
#include "stage/draw/canvas.h"
#include "stage/draw/compositor.h"
#include "stage/stage.h"

namespace stage {

void DrawInto(Image& image, const DisplayObject& object, const Matrix& placement) {
  object.stage().compositor().DrawInto(image, object, placement);
}

Rect InkedBounds(const Image& image) {
  int left = image.size.width, top = image.size.height, right = 0, bottom = 0;
  for (int y = 0; y < image.size.height; ++y) {
    for (int x = 0; x < image.size.width; ++x) {
      if (image.At(x, y) >> 24 == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // One past the pixel, so a lone pixel at 3, 5 gives the edges 3, 5, 4 and 6, and right stays
      // 0 only when nothing is inked.
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Rect{} : Rect::FromEdges(left, top, right, bottom);
}

platform::Bytes EncodePng(const Image& image) {
  // Cairo hands over the PNG in pieces, each added to the bytes behind the closure pointer.
  const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
    static_cast<platform::Bytes*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  platform::Bytes png;
  const cairo_status_t status =
      cairo_surface_write_to_png_stream(SurfaceOver(image).get(), append, &png);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw Error(std::string("Cannot encode a PNG: ") + cairo_status_to_string(status));
  }
  return png;
}

}  // namespace stage
