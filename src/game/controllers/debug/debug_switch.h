#pragma once

#include <optional>

#include "game/controllers/debug_controller.h"
#include "game/types.h"

namespace game {

// Switches debug mode on where there is no keyboard: by a run of taps in the bottom right corner
// while the menu is open, and by the store in every later run.
class DebugSwitch {
 public:
  void Init();

 private:
  void CountTap(Point at);
  void SwitchOn();

  int debugPressesInCorner = 0;
  Subscription counting_;
  std::optional<DebugController> debug_;
};

}  // namespace game
