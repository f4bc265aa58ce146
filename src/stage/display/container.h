#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stage/display/display_object.h"

namespace stage {

class Clip;

// Thrown for a child that is not there, as when the present frame does not show it.
struct MissingChild : Error {
  using Error::Error;
};

// An object with children, the first one lowest.
class Container : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;
  ~Container() override;

  // Copy the list before a walk that may change it.
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }

  // Takes the child from its present parent. Within one parent it only changes its place.
  void AddChild(Ref<DisplayObject> child);
  // The index is held within the list.
  void AddChildAt(Ref<DisplayObject> child, int index);
  void RemoveChildren();
  // -1 when it is no child of this container.
  int IndexOf(const DisplayObject& child) const;
  // Whether the object is this one or lies somewhere below it.
  bool Contains(const DisplayObject& object) const;

  // A path is a child's name, or names joined by dots. Find answers null when there is no such
  // descendant of that type; Get throws an Error that names it.
  template <class T = DisplayObject>
  T* Find(std::string_view path) const {
    return dynamic_cast<T*>(FindByPath(path));
  }
  template <class T = DisplayObject>
  T& Get(std::string_view path) const {
    T* const found = Find<T>(path);
    if (!found) ThrowMissing(path);
    return *found;
  }
  Clip& GetClip(std::string_view path) const;

  // When false, a hit on any descendant counts as a hit on the container.
  bool mouseChildren = true;
  // Lets the pointer through the container and all in it, or stops doing so.
  void SetTakesPointer(bool takes);

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;
  bool CanBeTarget() const override { return true; }

 private:
  friend class Clip;
  friend class DisplayObject;
  friend class Pointer;
  friend class Stage;

  DisplayObject* Pick(Point local) override;
  void MarkOnStage(bool on_stage) override;
  void ListSubtree(std::vector<Ref<DisplayObject>>& list) override;

  // These two change the tree without telling anybody.
  void Link(Ref<DisplayObject> child, int index);
  virtual void Unlink(DisplayObject& child);
  void Reorder(DisplayObject& child, int index);

  // The point in the child's coordinates; nothing when the child cannot be seen there.
  std::optional<Point> ReachChild(const DisplayObject& child, Point local) const;
  virtual bool CutsAway(const DisplayObject& /*child*/, Point /*local*/) const { return false; }

  DisplayObject* FindByPath(std::string_view path) const;
  [[noreturn]] void ThrowMissing(std::string_view path) const;

  std::vector<Ref<DisplayObject>> children_;
};

}  // namespace stage
