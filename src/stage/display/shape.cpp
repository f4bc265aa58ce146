/*
 * Collects figures and draws them in one of two ways: plain rectangles go to the context as solid
 * quads, while a single round corner sends the whole list through Cairo by way of art_. Whatever
 * changes the list must also discard art_, as Clear and Add do.
 */
#include "stage/display/shape.h"

#include <algorithm>

#include "stage/draw/canvas.h"
#include "stage/draw/draw_context.h"

namespace stage {

bool Shape::Figure::Contains(Point point) const {
  const Point from_center = point - rect.center();
  // How far the point lies beyond the rectangle through the corners' centres, zero along an axis
  // where it does not. In a figure of 100 by 40 with corner radius 10, a point 48 right of and 18
  // below the centre gives (8, 8), whose length of 11.3 puts it outside.
  const Point into_corner{
      std::max(0.0, std::abs(from_center.x) - (rect.width / 2 - cornerRadius)),
      std::max(0.0, std::abs(from_center.y) - (rect.height / 2 - cornerRadius))};
  return rect.Contains(point) && into_corner.Length() <= cornerRadius &&
         from_center.Length() >= holeRadius;
}

void Shape::Figure::Paint(cairo_t* cairo) const {
  const Rect centers = rect.Inflated(-cornerRadius);
  double angle = 0;
  for (const Point center : {Point{centers.right(), centers.bottom()},
                             {centers.x, centers.bottom()},
                             {centers.x, centers.y},
                             {centers.right(), centers.y}}) {
    // Cairo joins each quarter turn to the one before with a straight line, which makes the sides.
    cairo_arc(cairo, center.x, center.y, cornerRadius, angle, angle + M_PI / 2);
    angle += M_PI / 2;
  }
  // Without a new sub-path a line would run from the outline to the hole. The hole turns the other
  // way, so Cairo's default winding rule leaves it unfilled.
  cairo_new_sub_path(cairo);
  cairo_arc_negative(cairo, rect.center().x, rect.center().y, holeRadius, 2 * M_PI, 0);
  SetColor(cairo, TintOf(color));
  cairo_fill(cairo);
}

void Shape::Clear() {
  figures_.clear();
  art_.Discard();
}

void Shape::FillRect(const Rect& rect, Color color) { Add({rect, color}); }

void Shape::FillRoundRect(const Rect& rect, double corner, Color color) {
  // Halved, as `corner` is a diameter: 30 on a rectangle of 100 by 20 is cut to 20 and gives a
  // radius of 10.
  Add({rect, color, std::max(0.0, std::min({corner, rect.width, rect.height})) / 2});
}

void Shape::FillCircle(Point center, double radius, Color color, double inner_radius) {
  Add({Rect{center.x, center.y}.Inflated(radius), color, radius, inner_radius});
}

void Shape::Add(Figure figure) {
  if (figure.rect.empty()) return;
  figures_.push_back(figure);
  art_.Discard();
}

Rect Shape::LocalBounds() const {
  Rect bounds;
  for (const Figure& figure : figures_) bounds = bounds.Union(figure.rect);
  return bounds;
}

void Shape::Draw(DrawContext& context) const {
  // Plain rectangles need no pixels, however large they are.
  if (std::ranges::all_of(figures_, [](const Figure& each) { return each.cornerRadius == 0; })) {
    for (const Figure& figure : figures_) context.FillRect(figure.rect, figure.color);
    return;
  }
  art_.Draw(context, LocalBounds(), [this](cairo_t* cairo, const Rect&) {
    for (const Figure& figure : figures_) figure.Paint(cairo);
  });
}

bool Shape::Covers(Point local) const {
  return std::ranges::any_of(figures_,
                             [local](const Figure& each) { return each.Contains(local); });
}

}  // namespace stage
