/*
 * Holds what all display objects share: transform, visibility, masks, bounds, hit tests and the
 * notices of joining and leaving the stage. On arrival the stage flags are set first and the
 * callbacks follow; on departure the callbacks run while the object is still linked. The
 * announced_ flag pairs the two, so an object is told of leaving only after it was told of
 * arriving. Setters mark what code has taken over, and a parent clip checks those marks before
 * placing the object.
 */
#include "stage/display/display_object.h"

#include <cmath>

#include "stage/display/container.h"
#include "stage/input/pointer.h"
#include "stage/stage.h"

namespace stage {

DisplayObject::DisplayObject(Stage& stage)
    : stage_(stage), name_("instance" + std::to_string(++stage.objects_made_)) {}

DisplayObject::~DisplayObject() {
  // The count hides the mask while it is above 0, so it must drop when a masked object dies.
  if (mask_) --mask_->objects_masked_;
}

void DisplayObject::RemoveFromParent() {
  Container* const parent = parent_;
  if (!parent) return;
  // Keeps the object alive through the callbacks and the unlinking, even if the parent held the
  // last reference.
  stage_.removed_.push_back(shared_from_this());
  AnnounceDeparture();
  // A callback may already have removed the object or given it a new parent, and then nothing is
  // left to unlink.
  if (parent_ == parent) parent->Unlink(*this);
}

void DisplayObject::MarkOnStage(bool on_stage) {
  on_stage_ = on_stage;
  announced_ = false;
}

void DisplayObject::ListSubtree(std::vector<Ref<DisplayObject>>& list) {
  list.push_back(shared_from_this());
}

// Whoever is told may change the tree, so each object is looked at again when its turn comes.
void DisplayObject::AnnounceArrival() {
  // A subtree built off the stage stays silent until it is linked to a parent on the stage; then
  // the whole of it is listed here.
  if (!on_stage_) return;
  std::vector<Ref<DisplayObject>> arrivals;
  ListSubtree(arrivals);
  for (const Ref<DisplayObject>& object : arrivals) {
    // An object that a callback added was announced by its own AddChild, and the flag keeps it
    // from being told twice.
    if (!object->on_stage_ || std::exchange(object->announced_, true)) continue;
    object->OnAddedToStage();
    if (object->on_stage_) stage_.objectAdded.Raise(*object);
  }
}

void DisplayObject::AnnounceDeparture() {
  if (!on_stage_) return;
  const Container* const parent = parent_;
  std::vector<Ref<DisplayObject>> departures;
  ListSubtree(departures);
  for (const Ref<DisplayObject>& object : departures) {
    // If the object itself has moved, the rest of the list is void. A descendant that was taken
    // out is merely skipped by the test below.
    if (parent_ != parent) return;
    if (object->IsWithin(*this) && std::exchange(object->announced_, false)) {
      object->OnRemovedFromStage();
    }
  }
}

bool DisplayObject::IsWithin(const DisplayObject& other) const {
  for (const DisplayObject* object = this; object; object = object->parent_) {
    if (object == &other) return true;
  }
  return false;
}

void DisplayObject::NoteChange() const {
  if (on_stage_) stage_.pointer().NoteChange();
}

void DisplayObject::SetTransform(const Transform& transform) {
  // Set even when the values are equal. As the transform is one value, SetX alone also takes scale
  // and rotation from the timeline.
  moved_by_code_ = true;
  if (transform != transform_) NoteChange();
  transform_ = transform;
}

void DisplayObject::SetX(double x) { SetPosition({x, y()}); }

void DisplayObject::SetY(double y) { SetPosition({x(), y}); }

void DisplayObject::SetPosition(Point position) {
  SetTransform({position.x, position.y, scaleX(), scaleY(), rotation()});
}

void DisplayObject::SetScale(double x, double y) {
  SetTransform({transform_.x, transform_.y, x, y, rotation()});
}

void DisplayObject::SetRotation(double degrees) {
  SetTransform({x(), y(), scaleX(), scaleY(), degrees});
}

// Unlike the other setters it does not call NoteChange: shown() and ReachChild do not read the
// alpha.
void DisplayObject::SetAlpha(double alpha) {
  faded_by_code_ = true;
  alpha_ = alpha;
}

void DisplayObject::SetVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) NoteChange();
}

void DisplayObject::SetMask(Ref<DisplayObject> mask) {
  // Being a mask hides an object and all in it, so an ancestor or the object itself would hide
  // what it is meant to show.
  if (mask && IsWithin(*mask)) throw Error(name_ + " cannot be masked by what it is part of");
  if (mask) ++mask->objects_masked_;
  if (mask_) --mask_->objects_masked_;
  mask_ = std::move(mask);
  NoteChange();
}

Rect DisplayObject::BoundsIn(const DisplayObject& space) const {
  // Stopping at an ancestor needs no inverse, which one at scale 0 does not have.
  Matrix matrix;
  const DisplayObject* object = this;
  for (; object && object != &space; object = object->parent_) {
    matrix = object->transform_.ToMatrix() * matrix;
  }
  // The walk passed the root without meeting the space, so the matrix now leads to the stage and
  // must be brought back from there.
  if (!object) matrix = space.ToStage().Inverse() * matrix;
  return matrix.Map(LocalBounds());
}

Rect DisplayObject::BoundsInParent() const { return transform_.ToMatrix().Map(LocalBounds()); }

Rect DisplayObject::BoundsOnStage() const { return ToStage().Map(LocalBounds()); }

void DisplayObject::SetWidth(double width) {
  const double natural = LocalBounds().width;
  // Keeps a mirrored object mirrored: natural width 100 and scaleX -1, set to 50, give -0.5.
  // Without a natural width no scale would help, so the call does nothing.
  if (natural > 0) SetScale(std::copysign(width / natural, scaleX()), scaleY());
}

void DisplayObject::SetHeight(double height) {
  const double natural = LocalBounds().height;
  if (natural > 0) SetScale(scaleX(), std::copysign(height / natural, scaleY()));
}

Matrix DisplayObject::ToStage() const {
  return parent_ ? parent_->ToStage() * transform_.ToMatrix() : transform_.ToMatrix();
}

Point DisplayObject::LocalToGlobal(Point local) const { return ToStage().Map(local); }

Point DisplayObject::GlobalToLocal(Point global) const { return ToStage().Inverse().Map(global); }

bool DisplayObject::HitTestObject(const DisplayObject& other) const {
  return BoundsOnStage().Intersects(other.BoundsOnStage());
}

// Tests the object's own mask but not those of its ancestors, and does not ask whether it is
// shown.
bool DisplayObject::HitTestPoint(Point global) const {
  const Matrix to_stage = ToStage();
  if (!to_stage.invertible()) return false;
  const Point local = to_stage.Inverse().Map(global);
  return Covers(local) && MaskAdmits(local);
}

// The mask may stand anywhere in the tree, so the point travels by way of the stage. Covers is
// asked directly, because a mask in use is never shown(). A mask at scale 0 admits nothing.
bool DisplayObject::MaskAdmits(Point local) const {
  if (!mask_) return true;
  const Matrix to_stage = mask_->ToStage();
  return to_stage.invertible() && mask_->Covers(to_stage.Inverse().Map(LocalToGlobal(local)));
}

DisplayObject* DisplayObject::Pick(Point local) {
  return mouseEnabled && Covers(local) ? this : nullptr;
}

PointerSignals& DisplayObject::pointer() {
  if (!pointer_) pointer_ = std::make_unique<PointerSignals>();
  return *pointer_;
}

}  // namespace stage
