#pragma once

#include "stage/display/display_object.h"

namespace stage {

// Pixels made while the game runs. The pointer hits the whole rectangle.
class Bitmap : public DisplayObject {
 public:
  Bitmap(Stage& stage, Image image, double pixels_per_unit = 1);

  const Image& image() const { return *image_; }

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;

 private:
  Ref<const Image> image_;
  double pixels_per_unit_;
};

}  // namespace stage
