/*
 * Makes a copy of a clip with level events already off, and cleans it up before they come back on.
 */
#include "game/scene/clip_probe.h"

#include "game/level_functions.h"
#include "game/tools/zeph_helper.h"

namespace game {

ClipProbe::ClipProbe(LevelFunctions& scene, const Clip& original)
    : muted_((LevelFunctions::levelMe ? *LevelFunctions::levelMe : scene).listenToEvents, false),
      copy_(ZephHelper::CreateMCCopy(original)) {}

ClipProbe::~ClipProbe() { ZephHelper::CleanUp(*copy_); }

}  // namespace game
