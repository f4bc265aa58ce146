/*
 * Turns the MissingChild that a check throws into a plain false.
 */
#include "game/scene/checks.h"

namespace game {

bool Passes(const ActiveCheck& check, DisplayObject& button) {
  try {
    return !check || check(button);
  } catch (const stage::MissingChild&) {
    return false;
  }
}

}  // namespace game
