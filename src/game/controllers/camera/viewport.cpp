/*
 * Derives from the screen the framing that shows the whole design area and the one that leaves no
 * border, and holds other framings to the edges. forceBounds stops a framing at the edge at once,
 * while RubberBanded gives a target position that may still reach a little past it. Both work axis
 * by axis, from 0 down to the lowest position for the scale.
 */
#include "game/controllers/camera/viewport.h"

#include <algorithm>
#include <cmath>

#include "game/settings.h"
#include "game/tools/helper.h"
#include "stage/motion/easing.h"

namespace game {
namespace {

constexpr double kPhoneZoom = 1.54;
constexpr double kTabletZoom = 1.5;
// Of the no-border scale: from here up a framing counts as covering the screen.
constexpr double kCoveringShare = 0.99;
constexpr double kLongestStretchPixels = 120;

Framing Fit(const Rect& screen, Helper::Fit fit) {
  const Rect fitted = Helper::FitRect(rectGame, screen, fit);
  return {fitted.topLeft(), fitted.width / WIDTH};
}

// The rest works on one axis. `lowest` is the position at which the far edges meet.
double Bounded(double position, double lowest) {
  // With a lowest of -500, a position of -600 becomes -500 and one of 20 becomes 0.
  return position > 0 ? 0 : std::max(position, lowest);
}

// The share of the target's overshoot that is taken back, by the content's own overshoot.
double Push(double overshoot) {
  // Gives 0.9375 with the content right at the edge, and 1 from 120 pixels past it.
  return stage::ease::QuadOut(0.75 + 0.25 * std::min(overshoot / kLongestStretchPixels, 1.0));
}

// A target 100 past the near edge becomes 6.25 while the content is at the edge, and 0 once the
// content is 120 past. The far edge mirrors this, with target and content each measured against
// the lowest position of its own scale.
double Banded(double target, double target_lowest, double content, double content_lowest) {
  if (target > 0) return target * (1 - Push(content));
  if (target >= target_lowest) return target;
  return target + (target_lowest - target) * Push(content_lowest - content);
}

Point LowestPosition(const Rect& screen, double scale) {
  return {screen.width - WIDTH * scale, screen.height - HEIGHT * scale};
}

bool EqualInHundredths(double a, double b) { return std::lround(100 * a) == std::lround(100 * b); }

}  // namespace

Viewport::Viewport(const Rect& screen_area, Device device)
    : screen(screen_area),
      showAllMat(Fit(screen, Helper::Fit::kShowAll)),
      noBorderMat(Fit(screen, Helper::Fit::kNoBorder)),
      maxScale((device == Device::kTablet ? kTabletZoom : kPhoneZoom) * noBorderScale) {}

Framing Viewport::forceBounds(Framing framing) const {
  // This replaces the scale too, not just the position.
  if (framing.scale < kCoveringShare * noBorderScale) return showAllMat;
  const Point lowest = LowestPosition(screen, framing.scale);
  framing.position = {Bounded(framing.position.x, lowest.x), Bounded(framing.position.y, lowest.y)};
  return framing;
}

Point Viewport::RubberBanded(const Framing& target, const Framing& content) const {
  if (content.scale <= kCoveringShare * noBorderScale) return target.position;
  const Point target_lowest = LowestPosition(screen, target.scale);
  const Point content_lowest = LowestPosition(screen, content.scale);
  return {Banded(target.position.x, target_lowest.x, content.position.x, content_lowest.x),
          Banded(target.position.y, target_lowest.y, content.position.y, content_lowest.y)};
}

bool Viewport::IsBordered(double scale) const {
  // When screen and design area have the same proportions both scales round alike, and nothing
  // counts as bordered.
  return EqualInHundredths(scale, showAllScale) && !EqualInHundredths(scale, noBorderScale);
}

}  // namespace game
