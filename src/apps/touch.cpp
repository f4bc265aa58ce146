/*
 * Program entry that starts the game with the touch shell.
 */
#include "apps/play.h"

int main() { return Play(game::Shell::kTouch); }
