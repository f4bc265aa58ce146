#pragma once

#include "game/controllers/camera/framing.h"
#include "game/controllers/camera/viewport.h"
#include "game/types.h"
#include "stage/base/lifetime.h"

namespace game {

// Moves the content layer. Fingers and the story set a target, which the content eases towards a
// little in every frame; only an eased move and a cut place the content directly.
class Camera {
 public:
  enum class Mode {
    kDrag,   // towards `target`
    kCenter  // keeping `cameraTarget` in the middle of the screen
  };
  struct Focus {
    Point point;  // of the design area
    double scale = 1;
  };

  static constexpr double defEase = 0.05;

  explicit Camera(const Viewport& fitted);

  Framing content() const;
  bool ZoomedOut() const;
  // Whether no row or column of the design area is cropped.
  bool ShowsWholeArea() const;
  // Whether the drag mode may move now.
  bool IsFree() const;

  // One display frame. While a finger is down the target may lie past an edge.
  void Step(double milliseconds, bool finger_down);

  // Places the content and leaves the target, or places both.
  void Show(const Framing& framing);
  void CutTo(const Framing& framing);

  // An eased move. It holds `canPanAndZoom` of Main off until it completes. One that is stopped, or
  // replaced by the next, never completes.
  void EaseScaleTo(double scale, double seconds, Action done = {});
  void EaseScaleTo(double scale, Point about, double seconds, Action done = {});
  void StopEasedMove();
  bool IsInEasedMove() const;

  // An ease ramp: the easing starts again from almost nothing. Gestures wait for its end.
  void RampEase(double seconds, double to = defEase);
  void ResetEase();
  bool IsRamping() const;
  // Sets the target, and sets off towards it gently.
  void GlideTo(const Framing& framing);

  const Viewport viewport;
  Mode cameraMode = Mode::kDrag;
  Framing target;
  Focus cameraTarget;
  double easeAmount = defEase;  // the share of the way that one sixtieth of a second covers

  bool canPanAndZoom = true;
  bool canZoom = true;
  bool firstTap = true;           // the next press in a garden zooms in,
  bool firstTapFromZoom = false;  // about the middle of the screen and not about the cat

 private:
  void StepToTarget(double share);
  void StepToFocus(double share, double frames);

  // The subjects of its tweens.
  stage::Lifetime move_;
  stage::Lifetime ramp_;
};

}  // namespace game
