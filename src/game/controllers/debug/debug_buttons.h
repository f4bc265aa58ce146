#pragma once

#include <string_view>

#include "game/types.h"

namespace game {

// The overlay's arrows to the neighbouring gardens, and its reset, unlock, save and load buttons.
class DebugButtons {
 public:
  DebugButtons();

 private:
  Ref<Clip> Add(std::string_view symbol, Action action);
  void ShowArrows();
  void Reset();
  void Unlock();

  Ref<Clip> previous_;
  Ref<Clip> next_;
  Ref<Clip> unlock_;
  Subscriptions listening_;
};

}  // namespace game
