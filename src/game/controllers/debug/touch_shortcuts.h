#pragma once

#include <map>

#include "game/types.h"

// What several fingers do in debug mode.
namespace game::TouchShortcuts {

// A finger has come down. `fingers` holds all that are, by their ids.
void Press(const std::map<int, Point>& fingers);
void ReleaseAll();

}  // namespace game::TouchShortcuts
