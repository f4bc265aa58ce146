#pragma once

#include "game/types.h"
#include "stage/display/clip.h"

namespace game {

// Explains the camera, in the middle of the design area, until the first tap or zoom.
class TutorialScreen : public Clip {
 public:
  explicit TutorialScreen(stage::Stage& stage);

 private:
  void Dismiss();

  Subscriptions listening_;
};

}  // namespace game
