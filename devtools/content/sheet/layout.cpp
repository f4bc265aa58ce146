/*
 * Finds the largest zoom, in steps of 2%, at which strips of cells flow into the widest and
 * tallest sheet allowed. Each try lays out everything anew, since another zoom can break the lines
 * elsewhere.
 */
#include "devtools/content/sheet/layout.h"

namespace content {
namespace {

constexpr int kWidest = 2000;
constexpr int kTallest = 1700;

// Like words on a page; a strip starts a new line unless all of it fits on the present one.
Layout Flow(const std::vector<Layout::Strip>& strips, double zoom) {
  constexpr double kGap = 3;
  constexpr double kBetweenStrips = 12;
  constexpr double kNarrowest = 44;
  Layout layout{zoom};
  stage::Point pen;
  for (const auto& [view, cells] : strips) {
    const double width = std::max(std::ceil(view.width * zoom), kNarrowest);
    const double height = std::ceil(view.height * zoom);
    for (int cell = 0; cell < cells; ++cell) {
      // The first cell asks for room for its whole strip: 12 cells of 100 need 12 * 103 - 3 =
      // 1233. Later cells ask only for themselves, so an overlong strip still wraps.
      const double needed = cell == 0 ? cells * (width + kGap) - kGap : width;
      if (pen.x + needed > kWidest) pen = {0, 1.0 * layout.size.height};
      layout.cells.push_back({pen.x, pen.y, width, height});
      layout.size = {
          std::max(layout.size.width, static_cast<int>(pen.x + width)),
          std::max(layout.size.height, static_cast<int>(pen.y + height) + Layout::kCaptionHeight)};
      pen.x += width + kGap;
    }
    pen.x += kBetweenStrips;
  }
  return layout;
}

}  // namespace

Layout Layout::Of(const std::vector<Strip>& strips, double largest_zoom) {
  constexpr double kSmallestZoom = 0.02;
  for (double zoom = largest_zoom;; zoom *= 0.98) {
    Layout layout = Flow(strips, zoom);
    const bool fits = layout.size.width <= kWidest && layout.size.height <= kTallest;
    // Below the smallest zoom the layout is returned even if it is too large, which ends the loop.
    if (fits || zoom < kSmallestZoom) return layout;
  }
}

}  // namespace content
