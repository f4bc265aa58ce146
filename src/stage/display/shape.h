#pragma once

#include <vector>

#include "stage/display/display_object.h"
#include "stage/draw/vector_art.h"

namespace stage {

// Filled figures drawn by code, sharp at any scale.
class Shape : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;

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

 private:
  // A rectangle with round corners, which is a disc when they meet.
  struct Figure {
    Rect rect;
    Color color;
    double cornerRadius = 0;
    double holeRadius = 0;

    bool Contains(Point point) const;
    void Paint(cairo_t* cairo) const;
  };

  void Add(Figure figure);

  std::vector<Figure> figures_;
  mutable VectorArt art_{VectorArt::Kind::kFigure};
};

}  // namespace stage
