#pragma once

#include "devtools/drive/player.h"

namespace drive {

// Plays without a plan for that long: taps, most of them on live hotspots, drags, keys and
// restarts.
void Monkey(Player& player, double seconds);

}  // namespace drive
