#pragma once

#include "stage/display/display_object.h"

namespace stage {

// Filled figures drawn by code, sharp at any scale.
class Shape : public DisplayObject {
 public:
  explicit Shape(Stage& stage);
  ~Shape() override;

  void Clear();
  void FillRect(const Rect& rect, Color color);
  // `corner` is the diameter of the corners' circles.
  void FillRoundRect(const Rect& rect, double corner, Color color);
  // A disc, or with an inner radius a ring.
  void FillCircle(Point center, double radius, Color color, double inner_radius = 0);

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;
};

}  // namespace stage
