#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/base/lifetime.h"
#include "stage/base/transform.h"
#include "stage/base/types.h"
#include "stage/display/filter.h"
#include "stage/input/pointer_event.h"

namespace stage {

class Container;
class DrawContext;
class Stage;

// A node of the display tree, made by Stage::Make and owned by its parent and by whoever holds a
// Ref.
//
// An object that leaves the display is kept alive until the stage has finished the event at hand,
// so a plain reference is good for the length of any callback. To keep one longer, hold a Ref.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>, public Lifetime {
 public:
  explicit DisplayObject(Stage& stage);
  virtual ~DisplayObject();

  Stage& stage() const;
  Container* parent() const;
  bool onStage() const;
  void RemoveFromParent();

  // Until one is set: "instance" and a number that grows with every object made.
  const std::string& name() const;
  void SetName(std::string name);

  // Once code has placed, scaled or turned an object, its parent's timeline no longer moves it.
  const Transform& transform() const;
  void SetTransform(const Transform& transform);
  double x() const { return transform().x; }
  double y() const { return transform().y; }
  Point position() const { return {x(), y()}; }
  double scaleX() const { return transform().scaleX; }
  double scaleY() const { return transform().scaleY; }
  double rotation() const { return transform().rotation; }
  void SetX(double x);
  void SetY(double y);
  void SetPosition(Point position);
  void SetScale(double scale) { SetScale(scale, scale); }
  void SetScale(double x, double y);
  void SetRotation(double degrees);

  // Once code has set the alpha, the timeline no longer does.
  double alpha() const;
  void SetAlpha(double alpha);
  bool visible() const;
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // The object shows, and is hit, only inside its mask. The mask itself is neither drawn nor hit.
  const Ref<DisplayObject>& mask() const;
  void SetMask(Ref<DisplayObject> mask);

  const std::vector<Filter>& filters() const;
  void SetFilters(std::vector<Filter> filters);

  // Hidden children count in bounds; masks and filters do not change them.
  virtual Rect LocalBounds() const = 0;
  Rect BoundsIn(const DisplayObject& space) const;
  Rect BoundsInParent() const;
  Rect BoundsOnStage() const;
  // Of the bounds in the parent. Setting them sets the scale.
  double width() const { return BoundsInParent().width; }
  double height() const { return BoundsInParent().height; }
  virtual void SetWidth(double width);
  virtual void SetHeight(double height);

  Matrix ToStage() const;
  Point LocalToGlobal(Point local) const;
  Point GlobalToLocal(Point global) const;

  // Whether the two bounding boxes overlap on the stage.
  bool HitTestObject(const DisplayObject& other) const;
  // Whether the point of the stage lies on what the object draws.
  bool HitTestPoint(Point global) const;

  // Pictures, shapes and bitmaps are never the pointer's target: a hit on one goes to its parent.
  PointerSignals& pointer();
  bool mouseEnabled = true;
  bool handCursor = false;

  // A hint that the object rarely changes.
  bool cacheAsBitmap = false;

  // Adds what the object itself shows, in its own coordinates, to a draw list.
  virtual void Draw(DrawContext& context) const = 0;

 protected:
  // Whether the point, in the object's own coordinates, lies on what it draws.
  virtual bool Covers(Point local) const = 0;

  // A parent is told before its children. When it is told that it leaves, it is still on the stage.
  virtual void OnAddedToStage() {}
  virtual void OnRemovedFromStage() {}
};

template <class T>
Ref<T> RefTo(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace stage
