#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// Rows of premultiplied 0xAARRGGBB pixels, top row first, without padding.
struct Image {
  Size size;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  explicit Image(Size image_size, std::uint32_t fill = 0)
      : size(image_size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * size.width + x];
  }
};

}  // namespace platform
