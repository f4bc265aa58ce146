/*
 * Follows the touches that are down, with the mouse as one more, and reports the change in their
 * centroid and spread. Handle keeps the table of positions; Move compares the pose they form with
 * the last one reported. The last release raises ended, but only if the gesture had begun.
 */
#include "stage/input/transform_gesture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stage/stage.h"

namespace stage {
namespace {

using platform::Phase;

constexpr int kMouseId = std::numeric_limits<int>::min();
// How far a finger may slip during a tap.
constexpr double kSlopInches = 0.08;
constexpr double kLeastSlopPixels = 8;
// Fingers closer together than this give no usable scale.
constexpr double kLeastSpreadPixels = 1;

}  // namespace

TransformGesture::TransformGesture(Stage& stage)
    : slop_(std::max(kLeastSlopPixels, kSlopInches * stage.platform().window().dotsPerInch())) {
  input_ += stage.touch.Listen(
      [this](const platform::TouchInput& input) { Handle(input.phase, input.id, input.position); });
  input_ += stage.mouse.Listen(
      [this](const platform::MouseInput& input) { Handle(input.phase, kMouseId, input.position); });
}

void TransformGesture::Handle(Phase phase, int id, Point position) {
  // Drops moves of a mouse whose button is up, as well as releases that had no press.
  if (phase != Phase::kPress && !touches_.contains(id)) return;
  touches_[id] = position;
  if (phase == Phase::kMove) return Move();
  if (phase == Phase::kRelease) touches_.erase(id);

  if (!touches_.empty()) {
    // A finger that comes or goes shifts the centroid, but nothing has moved.
    reported_ = Measure();
  } else if (std::exchange(active_, false)) {
    ended.Raise();
  }
}

void TransformGesture::Move() {
  const Pose pose = Measure();
  const Point offset = pose.centroid - reported_.centroid;
  const double travel = std::max(offset.Length(), std::abs(pose.spread - reported_.spread));
  // Until the gesture begins, reported_ stays where it is, so that slow movement adds up to the
  // slop. After that, the smallest movement counts.
  if (travel <= (active_ ? 0 : slop_)) return;

  const bool pinching = std::min(pose.spread, reported_.spread) >= kLeastSpreadPixels;
  // A spread going from 50 to 60 gives a scale of 1.2.
  const Update update{pose.centroid, offset, pinching ? pose.spread / reported_.spread : 1};
  reported_ = pose;
  (std::exchange(active_, true) ? changed : began).Raise(update);
}

// Needs at least one touch. Points at 0 and 100 give centroid 50 and spread 50; a single touch has
// spread 0.
TransformGesture::Pose TransformGesture::Measure() const {
  const double share = 1.0 / static_cast<double>(touches_.size());
  Pose pose;
  for (const auto& [id, point] : touches_) pose.centroid = pose.centroid + point * share;
  for (const auto& [id, point] : touches_) pose.spread += (point - pose.centroid).Length() * share;
  return pose;
}

}  // namespace stage
