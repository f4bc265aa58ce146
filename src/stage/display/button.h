#pragma once

#include "stage/display/display_object.h"

namespace stage {

// An invisible area that takes the pointer.
class Button : public DisplayObject {
 public:
  Button(Stage& stage, Rect area) : DisplayObject(stage), area_(area) { handCursor = true; }

  // A disabled button shows no hand. It is still hit, and still raises its signals.
  bool enabled = true;

  bool showsHand() const override { return handCursor && enabled; }

  Rect LocalBounds() const override { return area_; }
  void Draw(DrawContext&) const override {}

 protected:
  bool Covers(Point local) const override { return area_.Contains(local); }
  bool CanBeTarget() const override { return true; }

 private:
  Rect area_;
};

}  // namespace stage
