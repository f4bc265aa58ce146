/*
 * Moves the view by giving the content and effects layers the same position and scale. `target` is
 * the framing asked for and content() the one in view; Step eases the second towards the first.
 * Following a focus point and timed moves set both at once instead. A timed move suspends Step and
 * the player's control until it completes.
 */
#include "game/controllers/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "game/controllers/graphics_controller.h"
#include "game/level_functions.h"
#include "game/main.h"
#include "game/settings.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kSlowestEase = 0.001;
constexpr double kFocusZoomEase = 0.005;
constexpr double kGlideRampSeconds = 0.5;
constexpr double kDeadZonePixels = 1;
// A zoom with less than this left to go ends, so that a camera at rest causes no redrawing.
constexpr double kInvisiblePixels = 0.25;
constexpr double kScaleTolerance = 1e-9;

double EasePosition(double from, double to, double share) {
  // With a share of 0.1, 100 goes to 110 on the way to 200. Within a pixel of the goal it stays
  // put and does not snap.
  return std::abs(to - from) > kDeadZonePixels ? std::lerp(from, to, share) : from;
}

double EaseScale(double from, double to, double share) {
  // The difference in scale is measured in pixels across the full width. At a width of 1000, a
  // difference of 0.00025 or less jumps to the goal, so the zoom really ends.
  return std::abs(to - from) * WIDTH > kInvisiblePixels ? std::lerp(from, to, share) : to;
}

}  // namespace

Camera::Camera(const Viewport& fitted) : viewport(fitted) { CutTo(viewport.noBorderMat); }

Framing Camera::content() const {
  return {layers().contentHolder->position(), layers().contentHolder->scaleX()};
}

bool Camera::ZoomedOut() const { return content().scale <= viewport.noBorderScale; }

bool Camera::ShowsWholeArea() const {
  // The tolerance absorbs rounding in a scale that was computed, not assigned.
  return content().scale <= viewport.showAllScale * (1 + kScaleTolerance);
}

bool Camera::IsFree() const {
  return canPanAndZoom && Main::me->canPanAndZoom && !LevelFunctions::cinematicBarsPresent;
}

void Camera::Step(double milliseconds, bool finger_down) {
  if (IsInEasedMove()) return;
  const double frames = milliseconds / stage::Stage::kFrameMilliseconds;
  // Scales the easing with the time passed. The cap keeps a long frame from overshooting: 0.2 over
  // six frames would be 1.2.
  const double share = std::min(easeAmount * frames, 1.0);
  if (cameraMode == Mode::kCenter) return StepToFocus(share, frames);
  if (!IsFree()) return;
  StepToTarget(share);
  // While a finger is down the target may lie out of bounds and is shown rubber-banded. On release
  // it is brought back, and later steps ease the view after it.
  if (!finger_down) target = viewport.forceBounds(target);
}

void Camera::StepToTarget(double share) {
  const Framing now = content();
  const Point goal = viewport.RubberBanded(target, now);
  Show({{EasePosition(now.position.x, goal.x, share), EasePosition(now.position.y, goal.y, share)},
        EaseScale(now.scale, target.scale, share)});
}

void Camera::StepToFocus(double share, double frames) {
  Framing next = content();
  const Point middle = viewport.screen.center();
  const Point way = middle - next.ToScreen(cameraTarget.point);
  if (way.Length() > kInvisiblePixels) {
    // The share shrinks as the view is zoomed in: 0.1 at scale 2 moves a twentieth of the way.
    next.position = next.position + way * std::min(share / next.scale, 1.0);
  }
  const double scale =
      EaseScale(next.scale, cameraTarget.scale, std::min(kFocusZoomEase * frames, 1.0));
  // Scaling about the middle of the screen leaves the point there in place, so zooming does not
  // undo the panning.
  if (scale != next.scale) next = next.ScaledAbout(middle, scale);
  // With the target kept up, the move that ends a follow starts from what is in view.
  CutTo(viewport.forceBounds(next));
}

void Camera::Show(const Framing& framing) {
  for (const auto& layer : {layers().contentHolder, layers().effects}) {
    layer->SetPosition(framing.position);
    layer->SetScale(framing.scale);
  }
}

void Camera::CutTo(const Framing& framing) {
  target = framing;
  Show(target);
}

void Camera::EaseScaleTo(double scale, double seconds, Action done) {
  EaseScaleTo(scale, viewport.screen.center(), seconds, std::move(done));
}

void Camera::EaseScaleTo(double scale, Point about, double seconds, Action done) {
  Main::me->canPanAndZoom = false;
  // Only the position is taken from the bounded framing; the scale stays as the caller asked.
  const Framing end{viewport.forceBounds(target.ScaledAbout(about, scale)).position, scale};
  const auto update = [this, start = content(), end](double share) {
    if (start != end) CutTo(start.Towards(end, share));
  };
  const auto complete = [this, end, done = std::move(done)] {
    CutTo(end);
    // Control returns before `done` runs, so that a further move started there can take it away
    // again.
    Main::me->canPanAndZoom = true;
    if (done) done();
  };
  StopEasedMove();
  tweens().Run(move_, seconds,
               {.ease = stage::ease::QuadInOut, .onUpdate = update, .onComplete = complete});
}

void Camera::StopEasedMove() { tweens().KillOf(move_); }

bool Camera::IsInEasedMove() const { return !tweens().Of(move_).empty(); }

void Camera::RampEase(double seconds, double to) {
  // An older ramp would go on writing easeAmount alongside the new one.
  tweens().KillOf(ramp_);
  easeAmount = kSlowestEase;
  // The ease is quadratic, so halfway in time only a quarter of the rise is done: with `to` at
  // 0.101, easeAmount is then 0.026.
  const auto update = [this, to](double share) { easeAmount = std::lerp(kSlowestEase, to, share); };
  tweens().Run(ramp_, seconds, {.ease = stage::ease::QuadIn, .onUpdate = update});
}

void Camera::ResetEase() {
  // A ramp left running would overwrite the default at its next update.
  tweens().KillOf(ramp_);
  easeAmount = defEase;
}

bool Camera::IsRamping() const { return !tweens().Of(ramp_).empty(); }

void Camera::GlideTo(const Framing& framing) {
  // Only the target changes here; the view follows in later calls of Step, slowly at first because
  // of the ramp.
  target = framing;
  RampEase(kGlideRampSeconds);
}

}  // namespace game
