#pragma once

#include "game/controllers/camera/camera.h"
#include "game/controllers/camera/click_pause.h"
#include "stage/input/transform_gesture.h"

namespace game {

// What the first tap, a pan, a pinch and the wheel do to the camera.
class Gestures {
 public:
  using Update = stage::TransformGesture::Update;

  explicit Gestures(Camera& camera) : camera_(camera) {}

  // False when the press is to be ignored, because its zoom has to wait for an eased move.
  bool Press();
  void Begin(const Update& update);
  void Change(const Update& update);
  void Release(int fingers_left);
  void Wheel(Point at, double lines);

  // Whether the fingers now down have been more than a tap.
  bool didPanOrZoom() const { return did_pan_or_zoom_; }

 private:
  bool doGestures() const;
  bool AwaitsFirstTap() const;
  void ZoomInOnFirstTap();
  void Pan(Point offset);
  void Pinch(Point pivot, double spread);
  bool IsNearlyZoomedOut() const;
  void ReturnToShowAll(double seconds);

  Camera& camera_;
  ClickPause click_pause_;
  bool did_pan_or_zoom_ = false;
  bool pinch_began_zoomed_out_ = false;
};

}  // namespace game
