#pragma once

#include "game/types.h"

namespace game {

// The edges of the world: the mask that cuts it to the design area, and a frame on either side.
class WorldFrame {
 public:
  WorldFrame();

 private:
  void PlaceSides();

  Ref<Clip> frameMCSideLeft;
  Ref<Clip> frameMCSideRight;
  Subscription listening_;
};

}  // namespace game
