/*
 * Lays a curve through the points and breaks it into short straight pieces. Beside each corner
 * stands its distance from the start along the line. At looks a distance up there, so equal shares
 * cover equal lengths however the points are spaced.
 */
#include "devtools/content/timeline/way.h"

namespace content {

using stage::Point;

Way::Way(const std::vector<Point>& through) : points_{through.front()}, distances_{0} {
  const int last = static_cast<int>(through.size()) - 1;
  const int steps = last == 1 ? 1 : 32;
  // Scaled to the stretch at hand, so that a short one beside a long one makes no curl.
  const auto tangent = [&](int point, double stretch) {
    const Point before = through[point] - through[std::max(point - 1, 0)];
    const Point after = through[std::min(point + 1, last)] - through[point];
    const double both = before.Length() + after.Length();
    // At the middle of (0, 0), (10, 0), (10, 10) a stretch of 10 gives (10, 10) * (10 / 20) = (5,
    // 5).
    return both > 0 ? (before + after) * (stretch / both) : Point{};
  };
  for (int point = 0; point < last; ++point) {
    const Point chord = through[point + 1] - through[point];
    const Point leaving = tangent(point, chord.Length()) - chord;
    const Point arriving = tangent(point + 1, chord.Length()) - chord;
    for (int step = 1; step <= steps; ++step) {
      const double t = 1.0 * step / steps;
      const Point next =
          through[point] + chord * t + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
      // A piece of length 0 would make At divide by zero.
      if (next == points_.back()) continue;
      distances_.push_back(length() + (next - points_.back()).Length());
      points_.push_back(next);
    }
  }
}

Point Way::At(double share) const {
  if (length() == 0) return points_.front();
  const double distance = share * length();
  // Keeping both ends out of the search leaves a whole piece to run on along: with distances 0,
  // 30, 100, a share of 1.1 lies 80 / 70 along the last.
  const std::size_t end =
      std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
  const double part = (distance - distances_[end - 1]) / (distances_[end] - distances_[end - 1]);
  return points_[end - 1] + (points_[end] - points_[end - 1]) * part;
}

}  // namespace content
