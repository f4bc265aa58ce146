#pragma once

#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

// The letterbox that slides in while interaction is locked.
class CinematicBars : public Singleton<CinematicBars> {
 public:
  CinematicBars();

  void Appear();
  void Disappear();

 private:
  Ref<Shape> top_;
  Ref<Shape> bottom_;
};

}  // namespace game
