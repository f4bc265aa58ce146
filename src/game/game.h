#pragma once

#include <memory>

#include "game/catalog.h"
#include "game/settings.h"

namespace platform {
class Platform;
}

namespace game {

enum class Shell { kDesktop, kTouch };

// One run of the game, from the splash on. There is one at a time, which the functions of run.h
// reach. Destroying it saves nothing and leaves nothing behind, as when the process is killed.
class Game {
 public:
  // Throws an Error when the package of the splash cannot be loaded.
  Game(platform::Platform& platform, Shell shell, Settings settings = BuildSettings(),
       Catalog catalog = ShippedCatalog());
  ~Game();

  // Waits for the next display frame and runs it.
  void RunFrame();
  // False once the application has been told to exit.
  bool running() const;

  struct Run;

 private:
  std::unique_ptr<Run> run_;
};

}  // namespace game
