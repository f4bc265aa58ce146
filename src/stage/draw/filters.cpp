/*
 * Applies filters to an image's pixels, and works out the room and resolution they call for. A
 * blur replaces the image, while a glow or shadow leaves it sharp and adds a blurred halo behind
 * it. Both go through Blurred, which repeats a single pass for rows and needs an even number of
 * passes to end upright. Widths and offsets are in units until multiplied by the resolution.
 */
#include "stage/draw/filters.h"

#include <limits>
#include <vector>

#include "stage/draw/pixel.h"

namespace stage {
namespace {

// A box blur of the rows. The result is transposed, so that a second call blurs the columns and
// turns the image back. The box may be any width: the pixels at its two ends count in part.
Image BlurRowsAndTranspose(const Image& image, double width) {
  const int length = image.size.width;
  const int rows = image.size.height;
  // A width of 4 gives a radius of 1 and an end weight of 0.5: three whole pixels and two halves.
  // The width must exceed 1, which Blurred sees to.
  const int radius = static_cast<int>((width - 1) / 2);
  const auto end_weight = static_cast<float>((width - 1) / 2 - radius);
  const auto share = static_cast<float>(1 / width);

  Image result({rows, length});
  const int padding = radius + 1;
  // Only the middle is rewritten for each row, so the padding stays clear.
  std::vector<Channels> row(length + 2 * padding);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < length; ++x) row[padding + x] = Unpack(image.At(x, y));
    Channels sum{};
    for (int x = 1; x <= 2 * radius + 1; ++x) {
      for (int c = kBlue; c <= kAlpha; ++c) sum[c] += row[x][c];
    }
    for (int x = 0; x < length; ++x) {
      const Channels& after = row[x + 2 * padding];
      Channels mean;
      for (int c = kBlue; c <= kAlpha; ++c) {
        mean[c] = (sum[c] + (row[x][c] + after[c]) * end_weight) * share;
        // Slides the box by a pixel: the far end becomes whole, and the first whole pixel becomes
        // the near end.
        sum[c] += after[c] - row[x + 1][c];
      }
      result.pixels[static_cast<std::size_t>(x) * rows + y] = Pack(mean);
    }
  }
  return result;
}

Image Blurred(Image image, const Blur& blur, double resolution) {
  const double width = blur.width * resolution;
  if (width <= 1) return image;
  for (int pass = 0; pass < 2 * blur.quality; ++pass) image = BlurRowsAndTranspose(image, width);
  return image;
}

// Puts the image's blurred outline, in the glow's colour, behind it.
void AddHalo(const Glow& glow, Point offset, double resolution, Image& image) {
  const Image outline = Blurred(image, glow.blur, resolution);
  const Channels color = Unpack(0xFF000000 | glow.color);
  const auto dx = static_cast<int>(std::lround(offset.x * resolution));
  const auto dy = static_cast<int>(std::lround(offset.y * resolution));
  const auto [width, height] = image.size;
  // With dy at 3 and a height of 10, rows 3 to 9 take outline rows 0 to 6.
  for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y) {
    for (int x = std::max(0, dx); x < std::min(width, width + dx); ++x) {
      const double cover = Unpack(outline.At(x - dx, y - dy))[kAlpha] / 255 * glow.strength;
      std::uint32_t& pixel = image.pixels[static_cast<std::size_t>(y) * width + x];
      Channels front = Unpack(pixel);
      // Shrinks as the front's alpha grows: an opaque pixel is left as it is, and sums stay within
      // 255 while glow.alpha is at most 1.
      const auto behind =
          static_cast<float>(std::min(cover, 1.0) * glow.alpha * (1 - front[kAlpha] / 255));
      for (int c = kBlue; c <= kAlpha; ++c) front[c] += color[c] * behind;
      pixel = Pack(front);
    }
  }
}

// Each round of quality spreads half a box to either side: a width of 8 and a quality of 2 reach
// 8.
double ReachOf(const Blur& blur) { return blur.width / 2 * blur.quality; }
double ReachOf(const Glow& glow) { return ReachOf(glow.blur); }
double ReachOf(const DropShadow& shadow) { return ReachOf(shadow.glow) + shadow.offset.Length(); }

}  // namespace

double Reach(std::span<const Filter> filters) {
  double reach = 0;
  for (const Filter& filter : filters) {
    reach += std::visit([](const auto& kind) { return ReachOf(kind); }, filter);
  }
  return reach;
}

double FinestUsefulResolution(std::span<const Filter> filters) {
  constexpr double kPixelsToABox = 4;
  // With fewer pixels than this, edges would be seen to shift.
  constexpr double kCoarsest = 0.5;
  double finest = std::numeric_limits<double>::infinity();
  for (const Filter& filter : filters) {
    const auto* blur = std::get_if<Blur>(&filter);
    // Glows and shadows set no limit, as the image itself stays sharp. The widest blur decides: a
    // width of 4 gives 1, and 16 gives 0.25, raised to 0.5 below. With no blur the answer is
    // infinite.
    if (blur && blur->width > 0) finest = std::min(finest, kPixelsToABox / blur->width);
  }
  return std::max(finest, kCoarsest);
}

void Apply(const Filter& filter, double resolution, Image& image) {
  if (const auto* blur = std::get_if<Blur>(&filter)) {
    image = Blurred(std::move(image), *blur, resolution);
  } else if (const auto* glow = std::get_if<Glow>(&filter)) {
    AddHalo(*glow, {}, resolution, image);
  } else {
    const auto& shadow = std::get<DropShadow>(filter);
    AddHalo(shadow.glow, shadow.offset, resolution, image);
  }
}

}  // namespace stage
