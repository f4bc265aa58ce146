/*
 * Runs the game on an SDL device, frame by frame, and turns an escaping exception into a message
 * and failing status.
 */
#include "apps/play.h"

#include <cstdlib>
#include <iostream>

#include "platform/sdl/sdl_platform.h"

int Play(game::Shell shell) {
  try {
    platform::sdl::SdlPlatform device;
    game::Game game(device, shell);
    while (game.running()) game.RunFrame();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "Halvermoor: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
