#pragma once

#include <optional>
#include <vector>

#include "platform/event.h"
#include "platform/window.h"
#include "stage/base/types.h"
#include "stage/input/pointer_event.h"

namespace stage {

class DisplayObject;
class Stage;

// The mouse, or the first finger down.
class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  Point position() const { return position_; }

  // The topmost visible object there that takes input, whatever its alpha; else the root.
  DisplayObject& TargetAt(Point position) const;

  // The object follows the pointer, keeping the point where it was grabbed, until the drag is
  // stopped or another is started. `limits` confines its position, in its parent's coordinates.
  void StartDrag(DisplayObject& object, std::optional<Rect> limits = {});
  void StopDrag();

  void SetHidden(bool hidden);
  bool hidden() const { return hidden_; }

  // What follows is for the stage.
  void Handle(const platform::MouseInput& input);
  void Handle(const platform::TouchInput& input);
  // Something on the display has moved, come or gone.
  void NoteChange() { stale_ = true; }
  // Once for every display frame: catches up with what has changed under a pointer at rest.
  void Refresh();

 private:
  // A target and its ancestors, as they were when it was hit.
  using Path = std::vector<Weak<DisplayObject>>;
  using Kind = Signal<const PointerEvent&> PointerSignals::*;

  struct Drag {
    Weak<DisplayObject> object;
    Point grip;  // from the pointer to the object's position, in its parent's coordinates
    std::optional<Rect> limits;
  };

  void Work(platform::Phase phase, Point position);
  void Look();
  void Hover(const Ref<DisplayObject>& target);
  void Raise(Kind kind, const Path& path);
  void MoveDragged();
  void UpdateCursor();

  Stage& stage_;
  Point position_;
  std::optional<int> finger_;
  Path hovered_;  // empty before the mouse has moved, and once a finger has lifted
  Weak<DisplayObject> pressed_;
  std::optional<Drag> drag_;
  platform::Cursor cursor_ = platform::Cursor::kArrow;
  int frames_since_look_ = 0;
  bool stale_ = false;
  bool hidden_ = false;
};

}  // namespace stage
