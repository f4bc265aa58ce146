#pragma once

#include <optional>

#include "game/types.h"

namespace game {

// The top left corner of the hero's clip, on the screen. The clip is guessed from its name.
std::optional<Point> FindCatPosition(Clip& scene);

}  // namespace game
