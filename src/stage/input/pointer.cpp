/*
 * Turns mouse and touch input into press, release, click, over and out signals, raised along a
 * target and its ancestors. Input of either kind goes through Work, which stores the position,
 * moves the dragged object, updates the hovering and only then deals with a press or release.
 * Refresh does the same for a pointer at rest, looking again only when a change was noted or
 * enough frames have passed. Paths, the pressed object and the dragged one are held weakly, so
 * handlers may remove objects at any point.
 */
#include "stage/input/pointer.h"

#include <algorithm>

#include "stage/display/container.h"
#include "stage/stage.h"

namespace stage {
namespace {

using platform::Cursor;
using platform::Phase;

// Some changes go unannounced, such as a shape's new fill or a cleared mouseEnabled.
constexpr int kMostFramesBetweenLooks = 10;

std::vector<Weak<DisplayObject>> PathFrom(DisplayObject* target) {
  std::vector<Weak<DisplayObject>> path;
  for (; target; target = target->parent()) path.push_back(target->weak_from_this());
  return path;
}

Point InParentOf(const DisplayObject& object, Point global) {
  return object.parent() ? object.parent()->GlobalToLocal(global) : global;
}

// std::clamp needs its lower bound first, so each pair of edges is put in order: limits running
// from 10 to -5 confine 12 to 10.
Point Confine(Point point, const Rect& limits) {
  const auto confine = [](double value, double a, double b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
  };
  return {confine(point.x, limits.x, limits.right()), confine(point.y, limits.y, limits.bottom())};
}

}  // namespace

DisplayObject& Pointer::TargetAt(Point position) const {
  Container& root = stage_.root();
  DisplayObject* const hit = root.Pick(root.GlobalToLocal(position));
  return hit ? *hit : root;
}

void Pointer::StartDrag(DisplayObject& object, std::optional<Rect> limits) {
  // An object at 50 grabbed at 42 gets a grip of 8, so a pointer at 60 puts it at 68.
  drag_ = {object.weak_from_this(), object.position() - InParentOf(object, position_), limits};
}

void Pointer::StopDrag() { drag_.reset(); }

void Pointer::SetHidden(bool hidden) {
  hidden_ = hidden;
  UpdateCursor();
}

void Pointer::Handle(const platform::MouseInput& input) { Work(input.phase, input.position); }

void Pointer::Handle(const platform::TouchInput& input) {
  // Only a press claims the finger. Others are ignored until it lifts, and one that was already
  // down then is not adopted.
  if (!finger_ && input.phase == Phase::kPress) finger_ = input.id;
  if (finger_ != input.id) return;
  if (input.phase == Phase::kRelease) finger_.reset();
  Work(input.phase, input.position);
  // After the release and click, out goes to the last path, and the empty hovered_ keeps Refresh
  // from looking again.
  if (!finger_) Hover(nullptr);
}

void Pointer::Refresh() {
  MoveDragged();
  if (!hovered_.empty() && (stale_ || ++frames_since_look_ >= kMostFramesBetweenLooks)) Look();
  UpdateCursor();
}

void Pointer::Work(Phase phase, Point position) {
  position_ = position;
  // Before the look, so that the hit test finds the dragged object in its new place.
  MoveDragged();
  Look();
  if (phase == Phase::kMove) return;

  // Those who heard of the hovering may have changed what lies here.
  const Ref<DisplayObject> target = RefTo(TargetAt(position_));
  if (phase == Phase::kPress) {
    pressed_ = target;
    Raise(&PointerSignals::press, PathFrom(target.get()));
    return;
  }
  // Emptied before any signal goes out. A release without a press, or whose pressed object has
  // gone, compares null with the target and gives no click.
  const bool clicked = std::exchange(pressed_, {}).lock() == target;
  Raise(&PointerSignals::release, PathFrom(target.get()));
  if (clicked && target->onStage()) Raise(&PointerSignals::click, PathFrom(target.get()));
}

void Pointer::Look() {
  stale_ = false;
  frames_since_look_ = 0;
  Hover(RefTo(TargetAt(position_)));
}

void Pointer::Hover(const Ref<DisplayObject>& target) {
  if (target && !hovered_.empty() && hovered_.front().lock() == target) return;
  // Out goes to the whole old path and over to the whole new one, so ancestors common to both hear
  // both. The new path is in place before the first handler runs.
  Raise(&PointerSignals::out, std::exchange(hovered_, PathFrom(target.get())));
  if (target && target->onStage()) Raise(&PointerSignals::over, hovered_);
}

// When the target is gone, the nearest ancestor that is left stands in for it.
void Pointer::Raise(Kind kind, const Path& path) {
  stage_.Dispatch([&] {
    // Holding strong references to all of them first keeps a handler from destroying an object
    // whose turn is still to come.
    std::vector<Ref<DisplayObject>> objects;
    for (const Weak<DisplayObject>& entry : path) {
      if (Ref<DisplayObject> object = entry.lock()) objects.push_back(std::move(object));
    }
    for (const Ref<DisplayObject>& object : objects) {
      (object->pointer().*kind).Raise({position_, *objects.front()});
    }
  });
}

void Pointer::MoveDragged() {
  const Ref<DisplayObject> object = drag_ ? drag_->object.lock() : nullptr;
  if (!object) return;
  const Point wanted = InParentOf(*object, position_) + drag_->grip;
  object->SetPosition(drag_->limits ? Confine(wanted, *drag_->limits) : wanted);
}

void Pointer::UpdateCursor() {
  const bool hand = std::ranges::any_of(hovered_, [](const Weak<DisplayObject>& entry) {
    const Ref<DisplayObject> object = entry.lock();
    return object && object->showsHand();
  });
  const Cursor cursor = hidden_ ? Cursor::kHidden : hand ? Cursor::kHand : Cursor::kArrow;
  if (std::exchange(cursor_, cursor) != cursor) stage_.platform().window().SetCursor(cursor);
}

}  // namespace stage
