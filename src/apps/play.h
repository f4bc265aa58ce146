#pragma once

#include "game/game.h"

// Runs the game on the real device until the player quits. Returns the process's exit status.
int Play(game::Shell shell);
