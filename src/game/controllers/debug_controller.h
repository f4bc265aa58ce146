#pragma once

#include <string_view>

#include "game/tools/singleton.h"

namespace game {

// The debug overlay. It exists only in debug mode.
class DebugController : public Singleton<DebugController> {
 public:
  DebugController() : Singleton(this) {}

  void SetTextStep(std::string_view) {}
  void SetTextDescription(std::string_view) {}
};

}  // namespace game
