#pragma once

#include <memory>

#include "game/controllers/debug_controller.h"
#include "game/tools/singleton.h"

namespace game {

// Places the fixed layers on a touch device, and steers the camera by the game's events.
class MobileController : public Singleton<MobileController> {
 public:
  MobileController();

  // Once the game has started up.
  void Init();

 private:
  std::unique_ptr<DebugController> debug_;
};

}  // namespace game
