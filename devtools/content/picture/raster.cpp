/*
 * Draws SVG markup into pixels with librsvg, in two passes. Survey probes a wide area coarsely to
 * learn where there is ink, and Rasterise draws that area at the wanted density and crops it. Both
 * go through Render, and both take ink on the border of the image as a sign that something may be
 * cut off.
 */
#include "devtools/content/picture/raster.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "devtools/content/source/node.h"
#include "stage/draw/canvas.h"
#include "stage/draw/snapshot.h"

namespace content {
namespace {

using stage::Rect;

// The inner <svg> makes percentages count from the design area.
std::string Document(const std::string& markup, const Rect& view) {
  std::ostringstream svg;
  // The default of six digits would round the view box and shift the drawing against the pixels.
  svg.precision(12);
  svg << R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")" << view.x
      << ' ' << view.y << ' ' << view.width << ' ' << view.height
      << R"("><svg overflow="visible" width=")" << kDesignArea.width << R"(" height=")"
      << kDesignArea.height << R"(">)" << markup << "</svg></svg>";
  return std::move(svg).str();
}

Raster Render(const Drawing& drawing, const Rect& area, double density) {
  // The box grows outward to whole pixels: at density 2, an x of -10.3 gives -20.6 and so a left
  // of -21. The document is then given the area of the raster, not the one asked for, so that each
  // pixel covers exactly 1 / density units.
  Raster raster{.left = static_cast<int>(std::floor(area.x * density)),
                .top = static_cast<int>(std::floor(area.y * density)),
                .density = density};
  raster.image = stage::Image({static_cast<int>(std::ceil(area.right() * density)) - raster.left,
                               static_cast<int>(std::ceil(area.bottom() * density)) - raster.top});
  const std::string svg = Document(drawing.markup, raster.Area());
  const RsvgRectangle viewport{0, 0, 1.0 * raster.image.size.width, 1.0 * raster.image.size.height};

  // The canvas takes the image away, so the document and the viewport, which need its size, are
  // made before this.
  stage::Canvas canvas(std::move(raster.image));
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (handle) rsvg_handle_render_document(handle.get(), canvas.cairo(), &viewport, &error);
  const std::unique_ptr<GError, decltype(&g_error_free)> failure(error, g_error_free);
  if (failure) FailAt(drawing.name, 0, std::string("cannot be drawn: ") + failure->message);
  raster.image = std::move(canvas).TakeImage();
  return raster;
}

bool ClearOfBorder(const Rect& ink, const stage::Image& image) {
  return ink.x > 0 && ink.y > 0 && ink.right() < image.size.width &&
         ink.bottom() < image.size.height;
}

}  // namespace

Rect Raster::Area() const {
  return {left / density, top / density, image.size.width / density, image.size.height / density};
}

Raster Raster::Cut(const Rect& pixels) const {
  const int x = static_cast<int>(pixels.x);
  const int y = static_cast<int>(pixels.y);
  Raster cut{stage::Image({static_cast<int>(pixels.width), static_cast<int>(pixels.height)}),
             left + x, top + y, density};
  const Rect both = pixels.Intersection({0, 0, 1.0 * image.size.width, 1.0 * image.size.height});
  const int from = static_cast<int>(both.x);
  for (int row = static_cast<int>(both.y); row < both.bottom(); ++row) {
    // Columns shift by the start of the cut: when it starts at -2, column 0 of the image lands in
    // column 2.
    std::copy_n(&image.pixels[row * image.size.width + from], static_cast<int>(both.width),
                &cut.image.pixels[(row - y) * cut.image.size.width + from - x]);
  }
  return cut;
}

Rect Survey(const Drawing& drawing) {
  constexpr double kProbePixels = 500;  // on each side of the design area
  // A fine pattern would vanish at this size, so patterns and gradients count as solid.
  Drawing solid = drawing;
  solid.markup += R"(<style>[fill^="url"]{fill:#fff}[stroke^="url"]{stroke:#fff}</style>)";
  // The first probe reaches 500 * 8 = 4000 units beyond each side, and the second 12000. The
  // second is drawn only when the first has ink on its border.
  for (const double units_per_pixel : {8, 24}) {
    const Raster probe =
        Render(solid, kDesignArea.Inflated(kProbePixels * units_per_pixel), 1 / units_per_pixel);
    const Rect ink = stage::InkedBounds(probe.image);
    // An empty drawing still gets a small area around the origin, which leaves it to Rasterise to
    // look closely and to throw.
    if (ink.empty()) return Rect{}.Inflated(2 * units_per_pixel);
    if (ClearOfBorder(ink, probe.image)) return probe.Cut(ink).Area().Inflated(2 * units_per_pixel);
  }
  FailAt(drawing.name, 0, "reaches too far beyond the design area");
}

Raster Rasterise(const Drawing& drawing, Rect surveyed, double density) {
  constexpr int kAttempts = 3;
  constexpr double kGrowth = 48;
  for (int attempt = 1;; ++attempt) {
    // The area grows by 0, 48 and then 96 units on each side. The last attempt is taken even with
    // ink on its border.
    const Raster raster = Render(drawing, surveyed.Inflated(kGrowth * (attempt - 1)), density);
    const Rect ink = stage::InkedBounds(raster.image);
    if (ink.empty()) FailAt(drawing.name, 0, "draws nothing; for no picture, write `show: none`");
    // Ink on the border is something too faint for the survey, which may go on beyond it.
    if (ClearOfBorder(ink, raster.image) || attempt == kAttempts) return raster.Cut(ink);
  }
}

}  // namespace content
