#pragma once

#include <string_view>

#include "game/controllers/camera/framing.h"
#include "game/controllers/camera/zoom_tip.h"
#include "game/types.h"

namespace game {

class CustomFunctions;

// Answers the moments that scripts announce by name. A name that it does not know does nothing.
class Requests {
 public:
  Requests();

 private:
  void HandleEngineEvent(std::string_view name);
  void HandleBaseGameEvent(std::string_view name, CustomFunctions* scene);

  Framing before_overlap_test_;
  ZoomTip zoom_tip_;
  Subscription listening_;
};

}  // namespace game
