/*
 * Passes an event to the scene in levelMe, or drops it when there is none.
 */
#include "game/lf.h"

#include "game/level_functions.h"

namespace game {

void LF::SentEvent(std::string_view name) {
  if (LevelFunctions::levelMe) LevelFunctions::levelMe->SentEvent(name);
}

}  // namespace game
