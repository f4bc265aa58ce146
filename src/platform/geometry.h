#pragma once

#include <algorithm>
#include <cmath>

// Plane geometry with x to the right and y downwards.
namespace platform {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
  bool operator==(const Point&) const = default;

  double Length() const { return std::hypot(x, y); }
};

// A size in pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// Holds the points on its left and top edges, but not those on its right and bottom edges.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect FromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
  bool operator==(const Rect&) const = default;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return !(width > 0 && height > 0); }

  bool Contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool Intersects(const Rect& other) const { return !Intersection(other).empty(); }
  Rect Inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

  Rect Intersection(const Rect& other) const {
    const Rect both =
        FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                  std::min(bottom(), other.bottom()));
    return both.empty() ? Rect{} : both;
  }
  Rect Union(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
  }
};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix Translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix Rotation(double degrees) {
    const double angle = degrees * M_PI / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
  }
  bool operator==(const Matrix&) const = default;

  // Applies `inner` first, then `outer`.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.Map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }

  Point Map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // The smallest upright rectangle around the mapped one.
  Rect Map(const Rect& r) const {
    const Point center = Map(r.center());
    const double width = std::abs(a * r.width) + std::abs(c * r.height);
    const double height = std::abs(b * r.width) + std::abs(d * r.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
  }

  bool invertible() const { return a * d != b * c; }

  // Without an inverse, as at scale 0, the result maps everything to the origin.
  Matrix Inverse() const {
    if (!invertible()) return Scaling(0, 0);
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
};

}  // namespace platform
