#pragma once

#include <string>

#include "game/controllers/saving/level_save.h"

namespace game {

class LevelFunctions;
class Recorder;

LevelSave StateOf(LevelFunctions& garden, const Recorder& recorder);

// Into a garden that has been entered but not started. Returns the saved reactions that could not
// be armed, if any. Throws when the save does not fit the garden, which is then of no further use.
std::string RestoreState(LevelFunctions& garden, const LevelSave& save, Recorder& recorder);

}  // namespace game
