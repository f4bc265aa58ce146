#pragma once

#include <vector>

#include "game/types.h"

namespace game {

class LevelFunctions;

// The text that teaches pinching. The player's first zoom dismisses it for good.
class ZoomTip {
 public:
  void ShowIn(LevelFunctions& scene);

 private:
  void Dismiss();

  std::vector<Weak<DisplayObject>> boxes_;
  Subscription awaiting_zoom_;
};

}  // namespace game
