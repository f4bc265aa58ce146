#pragma once

#include "game/types.h"

// Finds out what only a clip's frame scripts decide, by playing a copy of it off the display.
// The copy's scripts send their level events: the caller sees to it that no scene listens.
namespace game::ZephHelper {

enum class StartFrame { kSkip, kTry };

// At the clip's frame, and playing or stopped as the clip is.
Ref<Clip> CreateMCCopy(const Clip& mc);

// Whether the clip goes on playing after the script of its current frame.
bool IsMovieclipPlaying(const Clip& mc);

// Plays the copy on to the frame whose script stops it or sends it back, or else to its last frame.
int FindEndOfAnimationFrame(Clip& copy, StartFrame start = StartFrame::kSkip);

// Stops the clip and every clip below it.
void CleanUp(Clip& mc);

}  // namespace game::ZephHelper
