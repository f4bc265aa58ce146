#pragma once

#include <map>

#include "platform/event.h"
#include "stage/base/signal.h"
#include "stage/base/types.h"

namespace stage {

class Stage;

// Recognises pans and pinches in the stage's touches, and pans made with the mouse held down. A
// gesture begins once the fingers have moved further than those of a tap do.
class TransformGesture {
 public:
  struct Update {
    Point location;    // the centroid of the touches
    Point offset;      // how far it moved since the last update
    double scale = 1;  // their spread, relative to the last update
  };

  explicit TransformGesture(Stage& stage);

  Signal<const Update&> began;
  Signal<const Update&> changed;
  Signal<> ended;

 private:
  struct Pose {
    Point centroid;
    double spread = 0;  // the mean distance from the centroid
  };

  void Handle(platform::Phase phase, int id, Point position);
  void Move();
  Pose Measure() const;

  double slop_;  // pixels
  std::map<int, Point> touches_;
  Pose reported_;
  bool active_ = false;
  Subscriptions input_;
};

}  // namespace stage
