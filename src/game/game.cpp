#include "game/game.h"

#include <optional>

#include "game/controllers/graphics_controller.h"
#include "game/level_functions.h"
#include "game/main.h"
#include "game/run.h"
#include "game/shell/main_air.h"
#include "game/tools/callback_event.h"
#include "game/tools/error_handler.h"
#include "game/tools/notice.h"
#include "game/tools/streamer.h"
#include "platform/posix/large_blocks.h"
#include "stage/draw/compositor.h"
#include "stage/package/library.h"

namespace game {
namespace {

// Holds all that is needed before any other package has arrived.
constexpr char kMainPackage[] = "main";

Game::Run* current = nullptr;

}  // namespace

// Makes a run the current one from before the first of its members until after the last.
class CurrentRun {
 public:
  explicit CurrentRun(Game::Run* run) {
    if (current) throw Error("Only one game can run at a time");
    current = run;
  }
  ~CurrentRun() {
    current = nullptr;
    LevelFunctions::levelMe = nullptr;
    LevelFunctions::cinematicBarsPresent = false;
  }
};

struct Game::Run {
  Run(platform::Platform& platform, Settings build_settings)
      : settings(std::move(build_settings)), stage(platform) {}

  CurrentRun mark{this};
  Settings settings;
  CallbackEvent bus;
  stage::Stage stage;  // its root owns Main, which owns the controllers
  GraphicsController layers;
  ErrorHandler errors;
  std::optional<Streamer> streamer;
  std::optional<MainAir> touch_shell;
};

stage::Stage& theStage() { return current->stage; }
CallbackEvent& bus() { return current->bus; }
GraphicsController& layers() { return current->layers; }
Settings& settings() { return current->settings; }

Game::Game(platform::Platform& platform, Shell shell, Settings settings, Catalog catalog)
    : run_(std::make_unique<Run>(platform, std::move(settings))) {
  platform::posix::ReturnLargeBlocksWhenFreed();
  // A run before this one in the same process left its heap full of freed blocks, all in memory.
  platform::posix::ReturnFreedPages();
  // A picture that a new scene shows at once is decoded off the game's thread as well.
  run_->stage.compositor().WaitForPictures(true);
  run_->streamer.emplace(std::move(catalog)).LoadNow(kMainPackage);
  run_->stage.library().Prepare(kMainPackage);
  RegisterPlainFont();
  run_->stage.Dispatch([&] {
    if (shell == Shell::kTouch) {
      run_->touch_shell.emplace();
    } else {
      run_->stage.root().AddChild(Make<Main>());
    }
  });
}

Game::~Game() = default;

void Game::RunFrame() { run_->stage.RunFrame(); }

bool Game::running() const { return run_->stage.running(); }

}  // namespace game
