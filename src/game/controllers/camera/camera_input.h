#pragma once

#include <map>

#include "game/controllers/camera/gestures.h"
#include "game/controllers/camera/tap_rings.h"
#include "stage/input/transform_gesture.h"

namespace game {

// Counts the fingers on the screen, and tells taps from gestures. On a desktop system the mouse
// counts as a finger too.
class CameraInput {
 public:
  explicit CameraInput(Camera& camera);

  bool fingerDown() const { return !touchHolder.empty(); }
  // The fingers now down count no longer.
  void Forget() { touchHolder.clear(); }

 private:
  void Handle(const platform::TouchInput& touch);
  void Press(int id, Point at);
  void Release(int id, Point at);
  bool IsPlainTap(int id) const;

  std::map<int, Point> touchHolder;  // by the touch's id
  Gestures gestures_;
  TapRings rings_;
  stage::TransformGesture recogniser_;
  Subscriptions listening_;
};

}  // namespace game
