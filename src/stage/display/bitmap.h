#pragma once

#include "stage/display/display_object.h"

namespace stage {

// Pixels made while the game runs. The pointer hits the whole rectangle.
class Bitmap : public DisplayObject {
 public:
  Bitmap(Stage& stage, Image image, double pixels_per_unit = 1);
  ~Bitmap() override;

  const Image& image() const;

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;
};

}  // namespace stage
