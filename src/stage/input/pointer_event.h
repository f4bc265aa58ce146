#pragma once

#include "stage/base/signal.h"
#include "stage/base/types.h"

namespace stage {

class DisplayObject;

struct PointerEvent {
  Point position;         // on the stage
  DisplayObject& target;  // the topmost hit; the root when there is none
};

// Each is raised on the target, then on its ancestors up to the root.
struct PointerSignals {
  Signal<const PointerEvent&> press;
  Signal<const PointerEvent&> release;
  Signal<const PointerEvent&> click;  // after a release on the target of the press
  Signal<const PointerEvent&> over;
  Signal<const PointerEvent&> out;
};

}  // namespace stage
