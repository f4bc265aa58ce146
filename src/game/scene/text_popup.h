#pragma once

#include <string>

#include "game/types.h"

namespace game {

class LevelFunctions;

// Arms the button to show the text of a drawn letter or page in the player's language. Until the
// player has read one, a tip says that this can be done.
void ArmTextPopup(LevelFunctions& scene, DisplayObject& button, std::string key);

}  // namespace game
