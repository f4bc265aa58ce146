#pragma once

#include <cairo.h>

#include <memory>

#include "stage/base/types.h"

namespace stage {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo's view of the image's pixels, which must outlive it.
inline Surface SurfaceOver(const Image& image) {
  // Cairo has no read-only surfaces; those that serve as a source are not written to.
  auto* pixels = const_cast<std::uint32_t*>(image.pixels.data());
  return {cairo_image_surface_create_for_data(
              reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, image.size.width,
              image.size.height, image.size.width * static_cast<int>(sizeof *pixels)),
          cairo_surface_destroy};
}

// An image together with a Cairo context that draws on it.
class Canvas {
 public:
  explicit Canvas(Image image)
      : image_(std::move(image)), cairo_(cairo_create(SurfaceOver(image_).get()), cairo_destroy) {}

  cairo_t* cairo() const { return cairo_.get(); }
  const Image& image() const { return image_; }
  Image TakeImage() && { return std::move(image_); }

 private:
  Image image_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

inline void SetColor(cairo_t* cairo, Tint color) {
  cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
}

inline void AddRectangle(cairo_t* cairo, const Rect& rect) {
  cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace stage
