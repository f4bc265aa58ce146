#pragma once

#include <variant>
#include <vector>

#include "stage/base/types.h"

namespace stage {

struct PictureData;

// Pixels made while the game runs. They never change, so their address stands for their content.
using Raster = Ref<const Image>;

struct Solid {
  bool operator==(const Solid&) const = default;
};

// What fills a quad: plain white, a package's picture or a raster.
using Source = std::variant<Solid, const PictureData*, Raster>;

// Turns white into the colour.
inline Tint TintOf(Color color) {
  const auto channel = [color](int shift) {
    return static_cast<float>(color >> shift & 0xFF) / 255;
  };
  return {channel(16), channel(8), channel(0)};
}

// The steps of a draw list. Each stands for the call of that name on a platform::Renderer.
namespace step {

struct Draw {
  Source source;
  Matrix placement;
  Tint tint;
  bool operator==(const Draw&) const = default;
};

struct PushClip {
  Rect area;
  bool operator==(const PushClip&) const = default;
};

struct PopClip {
  bool operator==(const PopClip&) const = default;
};

struct BeginMasked {
  Rect area;
  bool operator==(const BeginMasked&) const = default;
};

struct EndMasked {
  Source mask;
  Matrix placement;
  platform::MaskMode mode;
  bool operator==(const EndMasked&) const = default;
};

}  // namespace step

using DrawStep =
    std::variant<step::Draw, step::PushClip, step::PopClip, step::BeginMasked, step::EndMasked>;

// A picture of the display tree, back to front. Equal lists give equal pixels.
using DrawList = std::vector<DrawStep>;

}  // namespace stage
