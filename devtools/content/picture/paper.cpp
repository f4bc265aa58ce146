/*
 * Makes the paper's unevenness from repeatable noise and looks it up by position. The constructor
 * fills two tables: the spots, which hold wobble and mottle, and the tooth. SpotAt blends the four
 * samples around a position, whereas ToothAt takes a single one. Random depends on nothing but its
 * arguments, so the paper is the same in each run.
 */
#include "devtools/content/picture/paper.h"

#include <cstdint>

namespace content {
namespace {

// Both tables are squares of this many samples a side, which repeat without a seam.
constexpr int kSide = 512;
// At 512 samples a side, the spots repeat every 1024 units and the teeth every 256.
constexpr float kSpotsPerUnit = 0.5f;
constexpr float kTeethPerUnit = 2;

float Random(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t bits = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  // The low 16 bits, divided by 32768 and less 1, lie from -1 to just below 1; 0x8000 gives 0.
  return static_cast<float>((bits ^ bits >> 15) & 0xFFFF) / 0x8000 - 1;
}

float Between(float a, float b, float share) { return a + (b - a) * share; }

// Smooth noise with that many bumps across and down the table.
float Noise(int x, int y, int across, int down, std::uint32_t seed) {
  const int column = x * across / kSide;
  const int row = y * down / kSide;
  const auto share = [](int position) {
    const float t = static_cast<float>(position % kSide) / kSide;
    return t * t * (3 - 2 * t);
  };
  const auto along = [&](int line) {
    // The remainders lead the last bump back to the first: for x = 511 and 9 across, column 8
    // blends into column 0.
    return Between(Random(column % across, line % down, seed),
                   Random((column + 1) % across, line % down, seed), share(x * across));
  };
  return Between(along(row), along(row + 1), share(y * down));
}

// Broad washes, crossed by strokes that slant up to the right wherever the brush ran dry.
float Mottle(int x, int y) {
  const float wash = 0.42f * Noise(x, y, 9, 14, 5) + 0.3f * Noise(x, y, 25, 41, 6);
  const float dryness = 0.55f + 0.45f * Noise(x, y, 11, 13, 7);
  // The shift added by the noise lies from 1 to 14, so `slanted` can't be negative.
  const int slanted = y + x / 4 + static_cast<int>(8 + 7 * Noise(x, y, 7, 9, 8));
  const float strokes =
      0.3f * Noise(x, slanted, 22, 108, 9) + 0.24f * Noise(x, slanted, 45, 228, 10);
  return wash + dryness * strokes;
}

// The mask wraps an index, 514 to 2, which needs `kSide` to be a power of two.
int IndexOf(int x, int y) { return (y & (kSide - 1)) * kSide + (x & (kSide - 1)); }

// Moves a coordinate by whole tables, so that truncating it rounds down.
float Positive(float coordinate) { return coordinate + 32 * kSide; }

}  // namespace

const Paper& Paper::Get() {
  // Made on first use; other threads that arrive meanwhile wait for it.
  static const Paper paper;
  return paper;
}

Paper::Paper() {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The weights add up to 1.1, the limit of the wobble, on which the margin in Painted relies.
      spots_.push_back({0.75f * Noise(x, y, 53, 53, 1) + 0.35f * Noise(x, y, 171, 171, 2),
                        0.75f * Noise(x, y, 53, 53, 3) + 0.35f * Noise(x, y, 171, 171, 4),
                        Mottle(x, y)});
      tooth_.push_back(0.7f * Noise(x, y, 197, 221, 11) + 0.45f * Noise(x, y, 89, 101, 12));
    }
  }
}

Paper::Spot Paper::SpotAt(float x, float y) const {
  const float u = Positive(x * kSpotsPerUnit);
  const float v = Positive(y * kSpotsPerUnit);
  const int column = static_cast<int>(u);
  const int row = static_cast<int>(v);
  const auto mix = [](const Spot& a, const Spot& b, float share) {
    return Spot{Between(a.wobbleX, b.wobbleX, share), Between(a.wobbleY, b.wobbleY, share),
                Between(a.mottle, b.mottle, share)};
  };
  const auto along = [&](int line) {
    return mix(spots_[IndexOf(column, line)], spots_[IndexOf(column + 1, line)], u - column);
  };
  return mix(along(row), along(row + 1), v - row);
}

float Paper::ToothAt(float x, float y) const {
  return tooth_[IndexOf(static_cast<int>(Positive(x * kTeethPerUnit)),
                        static_cast<int>(Positive(y * kTeethPerUnit)))];
}

}  // namespace content
