#pragma once

#include <optional>

#include "stage/base/types.h"

namespace stage {

class DisplayObject;

// The mouse, or the first finger down.
class Pointer {
 public:
  Point position() const;

  // The topmost visible object there that takes input, whatever its alpha; else the root.
  DisplayObject& TargetAt(Point position) const;

  // The object follows the pointer, keeping the point where it was grabbed, until the drag is
  // stopped or another is started. `limits` confines its position, in its parent's coordinates.
  void StartDrag(DisplayObject& object, std::optional<Rect> limits = {});
  void StopDrag();

  void SetHidden(bool hidden);
  bool hidden() const;
};

}  // namespace stage
