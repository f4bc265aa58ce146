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
  // The story's bubbles come first: the tip waits unseen while one covers it.
  void StepAsideForBubbles();

  std::vector<Weak<DisplayObject>> boxes_;
  Subscription awaiting_zoom_;
  Subscription stepping_aside_;
};

}  // namespace game
