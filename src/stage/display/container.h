#pragma once

#include <string_view>
#include <vector>

#include "stage/display/display_object.h"

namespace stage {

class Clip;

// An object with children, the first one lowest.
class Container : public DisplayObject {
 public:
  using DisplayObject::DisplayObject;
  ~Container() override;

  // Copy the list before a walk that may change it.
  const std::vector<Ref<DisplayObject>>& children() const;

  // Takes the child from its present parent. Within one parent it only changes its place.
  void AddChild(Ref<DisplayObject> child);
  void AddChildAt(Ref<DisplayObject> child, int index);
  void RemoveChildren();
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
  void SetTakesPointer(bool takes) { mouseEnabled = mouseChildren = takes; }

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 protected:
  bool Covers(Point local) const override;

 private:
  DisplayObject* FindByPath(std::string_view path) const;
  [[noreturn]] void ThrowMissing(std::string_view path) const;
};

}  // namespace stage
