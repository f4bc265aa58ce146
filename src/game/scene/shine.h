#pragma once

#include "game/types.h"
#include "stage/display/clip.h"

namespace game {

// A glow on the effects layer, which pulses and turns until it leaves the display.
class Shine : public Clip {
 public:
  explicit Shine(stage::Stage& stage);

  // Hidden unless the build has glows switched on.
  static Ref<Shine> At(Point position);
  static Ref<Shine> On(const DisplayObject& object);
  static Point PlaceFor(const DisplayObject& object);

 protected:
  void OnRemovedFromStage() override;

 private:
  void PulseAfter(double seconds);

  Ref<Clip> glow_;
  Subscription turning_;
};

}  // namespace game
