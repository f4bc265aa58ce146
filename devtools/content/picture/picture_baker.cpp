/*
 * Turns a drawing into an encoded picture, with the area it takes and a mask for hits. BakePicture
 * settles the density and asks the cache for a package under a key of what shapes the pixels; the
 * baking itself happens in the callback. There the drawing is surveyed, rasterised and finished,
 * and area, mask and WebP all come from that one finished raster, so that they agree.
 */
#include "devtools/content/picture/picture_baker.h"

#include <webp/encode.h>

#include "devtools/content/picture/finish.h"
#include "devtools/content/source/node.h"
#include "stage/package/package_file.h"

namespace content {
namespace {

constexpr Cache::Recipe kRecipe{"pictures", 2};
constexpr double kPixelsPerUnit = 2;

// In steps, so that a small change of scale bakes nothing anew.
double DensityFor(double scale) {
  constexpr double kTolerance = 1.15;
  for (const double step : {1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0}) {
    // A picture may fall a little short of the wanted density: scale 1.1 asks for 2.2, and step 2
    // will do since 2 * 1.15 = 2.3.
    if (step * kTolerance >= kPixelsPerUnit * scale) return step;
  }
  return 10;
}

// Only `detail` takes something as large as a backdrop beyond the usual density, and nothing takes
// it beyond what every graphics card can hold.
double Affordable(double density, double density_of_detail, const stage::Rect& area) {
  constexpr double kLongestSide = 4080;
  constexpr double kManyPixels = 3e6;
  const double modest = std::sqrt(kManyPixels / (area.width * area.height));
  // With detail 2 the design area of 1284 by 845 may have density 4, but its longest side allows
  // only 4080 / 1284 = 3.18. Rounding down to eighths makes that 3.125, so the limit still holds.
  const double limit = std::min(std::max(modest, density_of_detail),
                                kLongestSide / std::max(area.width, area.height));
  return std::min(density, std::floor(limit * 8) / 8);
}

stage::HitMask MaskOf(const Raster& raster) {
  constexpr double kUnitsPerCell = 2;
  constexpr std::uint32_t kFaintest = 4;
  const auto [width, height] = raster.image.size;
  stage::HitMask mask;
  // There are never more cells than pixels, or some cells would have no pixel that could set them.
  mask.cells = {
      std::min(width, static_cast<int>(std::ceil(raster.Area().width / kUnitsPerCell))),
      std::min(height, static_cast<int>(std::ceil(raster.Area().height / kUnitsPerCell)))};
  mask.bits.resize(mask.cells.width * mask.cells.height);
  for (int y = 0; y < height; ++y) {
    // The product comes before the division: row 299 of 300 with 75 cells gives 299 * 75 / 300 =
    // 74, the last row of cells.
    const int row = y * mask.cells.height / height * mask.cells.width;
    for (int x = 0; x < width; ++x) {
      if (raster.image.At(x, y) >> 24 < kFaintest) continue;
      mask.bits[row + x * mask.cells.width / width] = true;
    }
  }
  return mask;
}

std::uint32_t Unmultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t straight = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    // Rounds to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap keeps a
    // channel that exceeds its alpha from spilling into the next one.
    straight |= std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
  }
  return straight;
}

platform::Bytes EncodeWebp(stage::Image image, const std::string& name) {
  constexpr std::size_t kSmall = 500'000;  // pixels
  for (std::uint32_t& pixel : image.pixels) pixel = Unmultiplied(pixel);
  WebPConfig config;
  WebPPicture picture;
  bool done = WebPConfigInit(&config) && WebPPictureInit(&picture);
  config.method = 2;
  config.quality = image.pixels.size() < kSmall ? 93 : 90;
  config.use_sharp_yuv = image.pixels.size() < kSmall;
  platform::Bytes webp;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = image.size.width;
  picture.height = image.size.height;
  picture.argb = image.pixels.data();
  picture.custom_ptr = &webp;
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
    static_cast<platform::Bytes*>(source->custom_ptr)->append(data, data + size);
    return 1;
  };
  done = done && WebPEncode(&config, &picture);
  // Frees what the library allocated, not the pixels, which belong to `image`. It must come before
  // FailAt, which throws.
  WebPPictureFree(&picture);
  if (!done) FailAt(name, 0, "cannot be encoded");
  return webp;
}

stage::PictureData Bake(const Drawing& drawing, double density, double density_of_detail) {
  const stage::Rect area = Survey(drawing);
  const Raster flat = Rasterise(drawing, area, Affordable(density, density_of_detail, area));
  const Raster raster = drawing.painted ? Painted(flat) : WithMargin(flat);
  return {.area = raster.Area(),
          .pixels = raster.image.size,
          .hitMask = MaskOf(raster),
          .webp = EncodeWebp(raster.image, drawing.name)};
}

}  // namespace

stage::PictureData BakePicture(const Drawing& drawing, Magnification shown, Cache& cache) {
  const double density = DensityFor(shown.scale * shown.detail);
  const double density_of_detail = DensityFor(std::max(shown.detail, 1.0));
  const std::string inputs = std::to_string(density) + " " + std::to_string(density_of_detail) +
                             (drawing.painted ? " painted " : " flat ") + drawing.markup;
  const platform::Bytes package = cache.Get(kRecipe, inputs, [&] {
    return stage::WritePackage({.pictures = {Bake(drawing, density, density_of_detail)}});
  });
  stage::PictureData picture = stage::ReadPackage(package, drawing.name).pictures.at(0);
  // The name is no part of the cache key, so drawings with the same markup share a package and
  // each gets its own name here.
  picture.name = std::filesystem::path(drawing.name).filename();
  return picture;
}

}  // namespace content
