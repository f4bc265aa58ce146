#pragma once

#include "game/custom_functions.h"

namespace game {

// The chapter card between two gardens.
class LevelTransition : public CustomFunctions {
 public:
  void Start() override;
};

}  // namespace game
