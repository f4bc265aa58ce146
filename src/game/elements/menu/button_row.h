#pragma once

#include <vector>

#include "game/types.h"

namespace game {

// Buttons side by side along an edge of the screen, which they enter and leave one after another.
class ButtonRow {
 public:
  enum class Leader { kLeftmost, kRightmost };

  explicit ButtonRow(Leader leader) : leader_(leader) {}

  // At the right end, and hidden.
  void Add(Ref<Clip> button);
  void CenterOn(Point center, double spacing);

  void FlyIn(double from_y, double delay);
  void FlyOut(double to_y);

 private:
  double DelayOf(std::size_t index) const;

  Leader leader_;
  std::vector<Ref<Clip>> buttons_;
  double origY = 0;
};

}  // namespace game
