#pragma once

#include "game/types.h"

namespace game {

// Keeps in the store how far the player has come, and in which garden to resume.
class Progress {
 public:
  Progress();

  // In both editions, along with every garden's saved state.
  void Reset();
  // Every garden's saved state in both editions; the store is written at once unless `save` is
  // false.
  void ResetSaves(bool save = true);

 private:
  Subscriptions listening_;
};

}  // namespace game
