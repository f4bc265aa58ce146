/*
 * Gives a raster its transparent margin and, for the painted look, wavering edges and uneven
 * pigment. Painted finds the sides that are cut straight, widens the others, and then makes each
 * pixel from a sample taken a little beside it, at an offset that Paper supplies. Cut sides must
 * be found on the flat raster, since a margin would leave its outer lines empty.
 */
#include "devtools/content/picture/finish.h"

#include "devtools/content/picture/paper.h"

namespace content {
namespace {

using stage::Image;
using stage::Rect;

constexpr double kWobble = 1.05;         // units
constexpr double kFullWobbleSize = 150;  // smaller pictures waver less
constexpr float kMottle = 0.3f;
constexpr float kTooth = 0.13f;
// Pale colours take up almost no pigment; this keeps a trace of the paper in them.
constexpr float kPaleShare = 0.06f;

// The sides along which a picture is cut off straight, as a backdrop is.
struct CutSides {
  bool left, top, right, bottom;
};

CutSides FindCutSides(const Raster& raster) {
  constexpr double kShortest = 300;  // units
  const auto [width, height] = raster.image.size;
  const auto is_cut = [&](int start, int step, int length) {
    int inked = 0;
    for (int i = 0; i < length; ++i) inked += raster.image.pixels[start + i * step] != 0;
    // Asks for enough ink in units and for more than half the side. At density 2, a side of 1000
    // pixels needs 600 inked ones, and one of 2000 needs 1001.
    return inked >= kShortest * raster.density && inked * 2 > length;
  };
  return {is_cut(0, width, height), is_cut(0, 1, width), is_cut(width - 1, width, height),
          is_cut((height - 1) * width, 1, width)};
}

Raster Widened(const Raster& raster, CutSides cut, int margin) {
  const auto beyond = [&](bool is_cut) { return is_cut ? 0 : margin; };
  return raster.Cut(Rect::FromEdges(-beyond(cut.left), -beyond(cut.top),
                                    raster.image.size.width + beyond(cut.right),
                                    raster.image.size.height + beyond(cut.bottom)));
}

// How far each column, or each row, may be shifted: ever less towards a side that is cut.
std::vector<float> Leeway(int count, bool cut_before, bool cut_after, double pixels) {
  std::vector<float> leeway;
  for (int i = 0; i < count; ++i) {
    const int room = std::min(cut_before ? i : count, cut_after ? count - 1 - i : count);
    // Near a cut side the shift stays smaller than the distance to it, so that samples don't reach
    // past the edge. With a cut at the left and `pixels` at 3, column 5 gets 1 and column 13 the
    // full 3.
    leeway.push_back(static_cast<float>(std::clamp((room - 1) / 4.0, 0.0, pixels)));
  }
  return leeway;
}

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t share_of_256) {
  if (a == b) return a;
  // Two channels are mixed at once. The empty byte above each makes room for the product, at most
  // 255 * 256, so it can't run into the next.
  constexpr std::uint32_t kEveryOther = 0x00FF00FF;
  const auto mix = [&](int shift) {
    const std::uint32_t sum = (a >> shift & kEveryOther) * (256 - share_of_256) +
                              (b >> shift & kEveryOther) * share_of_256;
    return (sum >> 8 & kEveryOther) << shift;
  };
  return mix(0) | mix(8);
}

std::uint32_t Sample(const Image& image, float x, float y) {
  // Counts in 256ths of a pixel: x = 2.5 gives 640, which mixes columns 2 and 3 with share 128. A
  // whole x gives the same column twice, so the last column reads no further.
  const int fine_x = std::clamp(static_cast<int>(x * 256), 0, (image.size.width - 1) * 256);
  const int fine_y = std::clamp(static_cast<int>(y * 256), 0, (image.size.height - 1) * 256);
  const auto along = [&](int row) {
    return Mix(image.At(fine_x / 256, row), image.At((fine_x + 255) / 256, row), fine_x % 256);
  };
  return Mix(along(fine_y / 256), along((fine_y + 255) / 256), fine_y % 256);
}

// More pigment deepens a colour instead of greying it, which keeps skies and faces clean.
std::uint32_t WithPigment(std::uint32_t pixel, float more) {
  // The colours are premultiplied, so `value * per_alpha` lies from 0 to 1. With opaque paint and
  // `more` at 0.2, 255 becomes 252 and 51 becomes 42. The caller must keep out alpha 0, by which
  // this would divide.
  const float alpha = static_cast<float>(pixel >> 24);
  const float per_alpha = 1 / alpha;
  std::uint32_t result = pixel & 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    const float value = static_cast<float>(pixel >> shift & 0xFF);
    const float deepened = value * (1 - more * (1 + kPaleShare - value * per_alpha));
    result |= static_cast<std::uint32_t>(std::min(deepened + 0.5f, alpha)) << shift;
  }
  return result;
}

}  // namespace

Raster WithMargin(const Raster& flat) { return Widened(flat, FindCutSides(flat), 1); }

Raster Painted(const Raster& flat) {
  const double size = std::max(flat.Area().width, flat.Area().height);
  // What is shown enlarged is painted with a finer brush.
  const double pixels_per_unit = std::min(flat.density, 3.0);
  const double wobble = kWobble * std::min(size / kFullWobbleSize, 1.0) * pixels_per_unit;
  const CutSides cut = FindCutSides(flat);
  // Paper's offsets reach 1.1 at most. At density 2 and a size of 150 units, the wobble is 2.1
  // pixels and the margin 4.
  const Raster source = Widened(flat, cut, static_cast<int>(std::ceil(wobble * 1.1)) + 1);
  const auto [width, height] = source.image.size;
  const std::vector<float> leeway_x = Leeway(width, cut.left, cut.right, wobble);
  const std::vector<float> leeway_y = Leeway(height, cut.top, cut.bottom, wobble);
  const float unit = static_cast<float>(1 / pixels_per_unit);
  const Paper& paper = Paper::Get();

  Raster painted = source;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Counting from `left` ties the paper to the drawing's own coordinates, whatever the margin.
      const float paper_x = (source.left + x + 0.5f) * unit;
      const float paper_y = (source.top + y + 0.5f) * unit;
      const Paper::Spot spot = paper.SpotAt(paper_x, paper_y);
      const std::uint32_t pixel =
          Sample(source.image, x + spot.wobbleX * leeway_x[x], y + spot.wobbleY * leeway_y[y]);
      const float pigment = kMottle * spot.mottle + kTooth * paper.ToothAt(paper_x, paper_y);
      painted.image.pixels[y * width + x] = pixel >> 24 ? WithPigment(pixel, pigment) : 0;
    }
  }
  return painted;
}

}  // namespace content
