#pragma once

#include "game/types.h"

namespace game {

// Keeps the blurred clips of the fifth garden from being cached, on devices that draw those badly.
class BlurHandler {
 public:
  BlurHandler();

 private:
  Subscription arrivals_;
  Subscriptions listening_;
};

}  // namespace game
