#pragma once

#include <vector>

#include "game/controllers/saving/level_save.h"

namespace game {

class LevelFunctions;

// The state of the scene's clips, each after its ancestors. A clip that has no name of its own goes
// by its index among its parent's children.
std::vector<MCData> ClipStatesOf(LevelFunctions& scene);

// Passes over a clip that cannot be found, and over one that lacks its saved frame.
void RestoreClips(LevelFunctions& scene, const std::vector<MCData>& states);

}  // namespace game
