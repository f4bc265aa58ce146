#pragma once

#include <cairo.h>

#include <memory>

#include "platform/image.h"

namespace content {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Draws straight into the image, which must outlive it.
inline Canvas CanvasOn(platform::Image& image) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.size.width,
      image.size.height, image.size.width * 4);
  Canvas canvas(cairo_create(surface), cairo_destroy);
  cairo_surface_destroy(surface);
  return canvas;
}

}  // namespace content
