#pragma once

#include "game/tools/singleton.h"

namespace game {

// The camera of a touch device.
class ScreenController : public Singleton<ScreenController> {
 public:
  ScreenController();

  // Once the game has started up.
  void Init() {}
};

}  // namespace game
