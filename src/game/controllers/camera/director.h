#pragma once

#include <vector>

#include "game/types.h"

namespace game {

// Lets what happens in a scene steer the camera: the lock, a clip to follow, an item to drag, and
// a speech bubble that falls off the screen.
class Director {
 public:
  Director();

 private:
  void Follow(Clip& clip, double zoom);
  void EndFollow();
  void BeginDragTask(const Clip& item);
  void EndDragTask(const Clip& item);

  std::vector<const Clip*> items_to_drag_;  // only compared
  Subscriptions following_;
  Subscriptions listening_;
};

}  // namespace game
