/*
 * Converts reaction types to their names and back through one table, in which a name's index is
 * its type's value.
 */
#include "game/scene/registration.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// In the order of ReactionType.
constexpr std::array<std::string_view, 5> kNames{"onClick", "onEvent", "onReachedEndOfAnimation",
                                                 "onDragTo", "onSecondsPassed"};

}  // namespace

std::string_view NameOf(ReactionType type) { return kNames[static_cast<std::size_t>(type)]; }

ReactionType ReactionTypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw Error("no reaction type \"" + std::string(name) + "\"");
  // "onDragTo" is found at index 3, which is the value of kOnDragTo.
  return static_cast<ReactionType>(found - kNames.begin());
}

}  // namespace game
