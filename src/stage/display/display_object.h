#pragma once

#include <memory>
#include <string>
#include <utility>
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
struct Span;

// A node of the display tree, made by Stage::Make and owned by its parent and by whoever holds a
// Ref.
//
// An object that leaves the display is kept alive until the stage has finished the event at hand,
// so a plain reference is good for the length of any callback. To keep one longer, hold a Ref.
class DisplayObject : public std::enable_shared_from_this<DisplayObject>, public Lifetime {
 public:
  explicit DisplayObject(Stage& stage);
  virtual ~DisplayObject();

  Stage& stage() const { return stage_; }
  Container* parent() const { return parent_; }
  bool onStage() const { return on_stage_; }
  void RemoveFromParent();

  // Until one is set: "instance" and a number that grows with every object made.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Once code has placed, scaled or turned an object, its parent's timeline no longer moves it.
  const Transform& transform() const { return transform_; }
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
  double alpha() const { return alpha_; }
  void SetAlpha(double alpha);
  bool visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // The object shows, and is hit, only inside its mask. The mask itself is neither drawn nor hit.
  const Ref<DisplayObject>& mask() const { return mask_; }
  void SetMask(Ref<DisplayObject> mask);

  const std::vector<Filter>& filters() const { return filters_; }
  void SetFilters(std::vector<Filter> filters) { filters_ = std::move(filters); }

  // Hidden children count in bounds; masks and filters do not change them.
  virtual Rect LocalBounds() const = 0;
  Rect BoundsIn(const DisplayObject& space) const;
  Rect BoundsInParent() const;
  Rect BoundsOnStage() const;
  // Of the bounds in the parent. Setting them sets the scale, as if the object were not turned.
  double width() const { return BoundsInParent().width; }
  double height() const { return BoundsInParent().height; }
  virtual void SetWidth(double width);
  virtual void SetHeight(double height);

  Matrix ToStage() const;
  Point LocalToGlobal(Point local) const;
  Point GlobalToLocal(Point global) const;

  // Whether the two bounding boxes overlap on the stage.
  bool HitTestObject(const DisplayObject& other) const;
  // Whether the point of the stage lies on what the object draws, or would if it were shown.
  bool HitTestPoint(Point global) const;

  // Pictures, shapes and bitmaps are never the pointer's target: a hit on one goes to its parent.
  PointerSignals& pointer();
  bool mouseEnabled = true;
  bool handCursor = false;  // over the object and all in it
  virtual bool showsHand() const { return handCursor; }

  // A hint that the object rarely changes.
  bool cacheAsBitmap = false;

  // Adds what the object itself shows, in its own coordinates, to a draw list.
  virtual void Draw(DrawContext& context) const = 0;

 protected:
  // Whether the point, in the object's own coordinates, lies on what it draws.
  virtual bool Covers(Point local) const = 0;

  // When false, the pointer's hits on the object go to its parent.
  virtual bool CanBeTarget() const { return false; }

  // A parent is told before its children. When it is told that it leaves, it is still on the stage.
  virtual void OnAddedToStage() {}
  virtual void OnRemovedFromStage() {}

 private:
  friend class Clip;
  friend class Container;
  friend class Stage;

  // The object's part in its parent's timeline.
  struct Role {
    const Span* span = nullptr;  // null for a child that code has added
    Tint tint;
    bool reordered = false;  // code has moved it away from the depth of its layer
  };

  // The pointer's target within the object, for a point in its own coordinates; or null.
  virtual DisplayObject* Pick(Point local);
  bool MaskAdmits(Point local) const;
  bool shown() const { return visible_ && objects_masked_ == 0; }
  // Sets onStage throughout the subtree. It calls no code outside the stage.
  virtual void MarkOnStage(bool on_stage);
  // Appends the object and its descendants, parents first.
  virtual void ListSubtree(std::vector<Ref<DisplayObject>>& list);
  bool IsWithin(const DisplayObject& other) const;
  void AnnounceArrival();
  void AnnounceDeparture();
  void NoteChange() const;

  Stage& stage_;
  Container* parent_ = nullptr;
  std::string name_;
  Transform transform_;
  double alpha_ = 1;
  bool visible_ = true;
  bool on_stage_ = false;
  bool announced_ = false;  // told that it was added, and not yet that it is removed
  bool moved_by_code_ = false;
  bool faded_by_code_ = false;
  int objects_masked_ = 0;
  Role role_;
  Ref<DisplayObject> mask_;
  std::vector<Filter> filters_;
  std::unique_ptr<PointerSignals> pointer_;  // made on first use
};

template <class T>
Ref<T> RefTo(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace stage
