#pragma once

#include "stage/base/types.h"

namespace stage {

struct PictureData;

// At `share` of its pixels on each side (see picture_scale.h). Throws an Error that names the
// picture when its data is damaged.
Image Decode(const PictureData& picture, double share = 1);

inline std::size_t BytesOfPixels(Size size) {
  return sizeof(std::uint32_t) * size.width * size.height;
}

}  // namespace stage
