#pragma once

#include "game/types.h"

namespace game {

// The keys of debug mode; kShortcuts and Travel in the source say what each does.
class KeyShortcuts {
 public:
  KeyShortcuts();

 private:
  void Press(int key);
  void Release(int key);
  void ToggleNextSecret();

  bool ctrlDown = false;
  int currentSecret = 0;
  Subscriptions listening_;
};

}  // namespace game
