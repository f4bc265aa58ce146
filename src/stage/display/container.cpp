/*
 * Keeps the display tree: a list of children, lowest first, each pointing back to its parent. Link
 * and Unlink change the list, the parent pointer and the stage flags together, while AddChildAt
 * and RemoveFromParent wrap them with the announcements. Since callbacks may rearrange the tree,
 * parents are checked again after each one. Drawing goes from the lowest child up and Pick from
 * the topmost down, and hit tests enter a child through ReachChild.
 */
#include "stage/display/container.h"

#include <algorithm>

#include "stage/display/clip.h"
#include "stage/draw/draw_context.h"
#include "stage/stage.h"

namespace stage {

Container::~Container() {
  for (const Ref<DisplayObject>& child : children_) {
    // A child may outlive its parent if somebody holds a Ref to it, so its plain pointers to the
    // parent and the span are cleared.
    child->parent_ = nullptr;
    child->role_ = {};
  }
}

void Container::AddChild(Ref<DisplayObject> child) {
  AddChildAt(std::move(child), static_cast<int>(children_.size()));
}

void Container::AddChildAt(Ref<DisplayObject> child, int index) {
  if (!child) throw Error("Nothing was given to add to " + name());
  if (child->parent_ == this) return Reorder(*child, index);
  // More than once only if the child, told that it leaves, has gone somewhere else.
  for (;;) {
    // Checked on each pass, since a callback during the removal may have put this container inside
    // the child.
    if (IsWithin(*child)) throw Error(child->name() + " cannot be put inside itself");
    if (!child->parent_) break;
    child->RemoveFromParent();
  }
  Link(child, index);
  child->AnnounceArrival();
}

void Container::RemoveChildren() {
  // Walks a copy, because callbacks may change children_. A child that has moved to another parent
  // meanwhile is left there, and one added meanwhile stays.
  for (const Ref<DisplayObject>& child : std::vector(children_)) {
    if (child->parent_ == this) child->RemoveFromParent();
  }
}

void Container::Link(Ref<DisplayObject> child, int index) {
  child->parent_ = this;
  if (onStage()) child->MarkOnStage(true);
  children_.insert(children_.begin() + std::clamp<int>(index, 0, children_.size()),
                   std::move(child));
  NoteChange();
}

// The child must be in children_. The erasure comes after the last use of the child, as it may
// drop the last reference to it.
void Container::Unlink(DisplayObject& child) {
  child.parent_ = nullptr;
  child.role_ = {};
  if (onStage()) child.MarkOnStage(false);
  children_.erase(children_.begin() + IndexOf(child));
  NoteChange();
}

void Container::Reorder(DisplayObject& child, int index) {
  const auto from = children_.begin() + IndexOf(child);
  const auto to = children_.begin() + std::clamp<int>(index, 0, children_.size() - 1);
  if (from == to) return;
  // The index is the place in the finished list. In A, B, C, D, moving A to 2 gives B, C, A, D,
  // and moving D to 1 gives A, D, B, C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  // DepthOfLayer no longer measures from this child, since its place says nothing about its layer
  // now.
  child.role_.reordered = true;
  NoteChange();
}

void Container::MarkOnStage(bool on_stage) {
  DisplayObject::MarkOnStage(on_stage);
  for (const Ref<DisplayObject>& child : children_) child->MarkOnStage(on_stage);
}

void Container::ListSubtree(std::vector<Ref<DisplayObject>>& list) {
  DisplayObject::ListSubtree(list);
  for (const Ref<DisplayObject>& child : children_) child->ListSubtree(list);
}

int Container::IndexOf(const DisplayObject& child) const {
  const auto found = std::ranges::find(children_, &child, &Ref<DisplayObject>::get);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Container::Contains(const DisplayObject& object) const { return object.IsWithin(*this); }

Clip& Container::GetClip(std::string_view path) const { return Get<Clip>(path); }

// For "a.b.c" it looks for "a" here and hands "b.c" on to that child. Among children of the same
// name the lowest decides: if it is no container or lacks the rest, the others are not tried.
DisplayObject* Container::FindByPath(std::string_view path) const {
  const std::size_t dot = path.find('.');
  const std::string_view first = path.substr(0, dot);
  for (const Ref<DisplayObject>& child : children_) {
    if (child->name_ != first) continue;
    if (dot == std::string_view::npos) return child.get();
    const auto* const container = dynamic_cast<const Container*>(child.get());
    return container ? container->FindByPath(path.substr(dot + 1)) : nullptr;
  }
  return nullptr;
}

void Container::ThrowMissing(std::string_view path) const {
  const std::string quoted = "\"" + std::string(path) + "\"";
  std::string owner = name();
  if (const auto* const clip = dynamic_cast<const Clip*>(this); clip && clip->symbol()) {
    owner += " (" + clip->className() + ", frame " + std::to_string(clip->currentFrame()) + ")";
  }
  // Get fails both for a missing child and for one of another type, so a second search tells them
  // apart.
  if (!FindByPath(path)) throw MissingChild(owner + " has no child " + quoted);
  throw Error("The child " + quoted + " of " + owner + " is of another kind");
}

void Container::SetTakesPointer(bool takes) {
  if (mouseEnabled != takes || mouseChildren != takes) NoteChange();
  mouseEnabled = mouseChildren = takes;
}

Rect Container::LocalBounds() const {
  Rect bounds;
  for (const Ref<DisplayObject>& child : children_) bounds = bounds.Union(child->BoundsInParent());
  return bounds;
}

void Container::Draw(DrawContext& context) const {
  for (const Ref<DisplayObject>& child : children_) {
    if (child->shown()) context.DrawChild(*child);
  }
}

// The cut is tested in this container's coordinates, the mask in the child's. For an unturned
// child at x 100 with scale 2, local x 120 becomes 10. A child at scale 0 has no inverse and
// cannot be reached.
std::optional<Point> Container::ReachChild(const DisplayObject& child, Point local) const {
  if (!child.shown() || CutsAway(child, local)) return std::nullopt;
  const Matrix matrix = child.transform_.ToMatrix();
  if (!matrix.invertible()) return std::nullopt;
  const Point inner = matrix.Inverse().Map(local);
  return child.MaskAdmits(inner) ? std::optional(inner) : std::nullopt;
}

bool Container::Covers(Point local) const {
  return std::ranges::any_of(children_, [&](const Ref<DisplayObject>& child) {
    const std::optional<Point> inner = ReachChild(*child, local);
    return inner && child->Covers(*inner);
  });
}

DisplayObject* Container::Pick(Point local) {
  if (!mouseChildren) return DisplayObject::Pick(local);
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    const std::optional<Point> inner = ReachChild(**child, local);
    DisplayObject* const hit = inner ? (*child)->Pick(*inner) : nullptr;
    if (!hit) continue;
    // A hit on an object that cannot be a target counts for this container. If the container does
    // not take the pointer either, the search goes on to the children beneath.
    if (hit->CanBeTarget()) return hit;
    if (mouseEnabled) return this;
  }
  return nullptr;
}

}  // namespace stage
