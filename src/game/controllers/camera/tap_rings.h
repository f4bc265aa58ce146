#pragma once

#include "game/types.h"

namespace game {

// The white circles that answer a tap. A hotspot's click comes after the release of its finger, so
// the solid ring replaces the hollow one of the same tap.
class TapRings {
 public:
  enum class Style { kHollow, kSolid };

  TapRings();

  void CreateRing(Point on_screen, Style style);

 private:
  void AnswerHotspot();
  void RemoveLastRing();

  Weak<Shape> lastRing;
  Subscriptions listening_;
};

}  // namespace game
