#pragma once

#include "game/types.h"

namespace game {

// Keeps hotspots from taking the end of a pan or a pinch for a tap. It gives back only what it has
// taken: once anyone else has switched the clicks, they stay as that one wants them.
class ClickPause {
 public:
  ClickPause();

  void Begin();
  // Late enough for the click of the release at hand to come to nothing.
  void EndSoon();

 private:
  bool holding_ = false;
  Subscription end_;
  Subscription listening_;
};

}  // namespace game
