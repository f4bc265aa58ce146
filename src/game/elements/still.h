#pragma once

#include <optional>

#include "game/types.h"
#include "stage/display/display_object.h"

namespace game {

// A motionless picture of another object. Its pixels are made only when it is first drawn, so one
// that is never seen costs nothing.
class Still : public DisplayObject {
 public:
  struct Options {
    // With this it is drawn once and for all; without, again whenever it would look unsharp.
    std::optional<double> pixelsPerUnit;
    std::optional<Color> ground;  // otherwise transparent
  };

  // The area is in the subject's coordinates, which are also the still's own.
  Still(stage::Stage& stage, Ref<DisplayObject> subject, const Rect& area, Options options = {});

  Rect LocalBounds() const override { return area_; }
  void Draw(stage::DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override { return area_.Contains(local); }

 private:
  bool Suits(double scale) const;
  void Paint(double pixels_per_unit) const;

  Ref<DisplayObject> subject_;
  Rect area_;
  Options options_;
  mutable Ref<const stage::Image> image_;
};

}  // namespace game
