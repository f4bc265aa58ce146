#pragma once

#include "game/custom_functions.h"

namespace game {

// Arms the button to ask yes or no, above the menu. Closing the prompt any other way is a no.
void ArmPrompt(LevelFunctions& scene, Clip& button, PopupReaction on_yes, PromptOptions options);

}  // namespace game
