#pragma once

#include <string>
#include <string_view>

#include "game/types.h"

namespace game {

class LevelFunctions;

enum class ReactionType {
  kOnClick,
  kOnEvent,
  kOnReachedEndOfAnimation,
  kOnDragTo,
  kOnSecondsPassed
};

// "onClick", "onEvent", ...: as saves and the error report spell it.
std::string_view NameOf(ReactionType type);
// Throws an Error when there is no such type.
ReactionType ReactionTypeNamed(std::string_view name);

// Whether a reaction is disarmed after its first run.
enum Repeat { kOnce, kPermanent, kStays = kPermanent };

// One arming of a reaction. The bus notices of its arming, runs and removal all carry this same
// object, so listeners match them by its address.
struct Registration {
  LevelFunctions& scene;
  ReactionType type;
  std::string id;
  Repeat repeat;
  Weak<DisplayObject> mc;  // the hotspot or clip concerned, if any
};

}  // namespace game
