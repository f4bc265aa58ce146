#pragma once

#include <memory>

#include "game/types.h"

namespace game {

class MobileController;
class ScreenController;

// The shell of a touch device. It takes the whole screen, builds the camera and then starts Main.
class MainAir {
 public:
  MainAir();
  ~MainAir();

 private:
  void Init();
  void ArmReviewRequest();

  std::unique_ptr<MobileController> mobile_;
  std::unique_ptr<ScreenController> screen_;
  Subscription awaiting_outro_;
  Subscription review_timer_;
  Subscriptions listening_;
};

}  // namespace game
