#pragma once

#include "game/custom_functions.h"

namespace game {

// What the game asks of the start screen of either edition.
class StartScreen : public CustomFunctions {
 public:
  StartScreen() { isMenu = true; }
  explicit StartScreen(std::string_view symbol) : CustomFunctions(symbol) { isMenu = true; }

  // Marks the opening sequence as seen.
  virtual void PassIntro() = 0;
};

}  // namespace game
