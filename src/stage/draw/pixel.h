/*
 * Splits a 32-bit pixel into float channels for arithmetic and joins them again, with blue in the
 * lowest byte and alpha in the highest.
 */
#pragma once

#include <array>
#include <cstdint>

namespace stage {

// The channels of a premultiplied pixel, each from 0 to 255.
using Channels = std::array<float, 4>;
enum Channel { kBlue, kGreen, kRed, kAlpha };

inline Channels Unpack(std::uint32_t pixel) {
  const auto at = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF); };
  return {at(0), at(8), at(16), at(24)};
}

inline std::uint32_t Pack(const Channels& channels) {
  std::uint32_t pixel = 0;
  for (int i = kBlue; i <= kAlpha; ++i) {
    // The half rounds to nearest, 127.6 to 128; a channel of 255.5 or more would spill into the
    // next.
    pixel |= static_cast<std::uint32_t>(static_cast<int>(channels[i] + 0.5f)) << (8 * i);
  }
  return pixel;
}

}  // namespace stage
