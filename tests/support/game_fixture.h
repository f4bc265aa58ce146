#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/controllers/level_controller.h"
#include "game/game.h"
#include "game/miscLogic/start_screen.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/package_builder.h"

namespace support {

class BlankStartScreen : public game::StartScreen {
 public:
  void PassIntro() override { passed = true; }

  bool passed = false;
};

// The real game on a headless device, with tiny packages and a catalog of the test's own:
//
//   AddGarden<MyGarden>(1).Clip("MyGardenMC", {...});
//   StartInGarden(1);
//   Tap(scene().Get("button"));
//   Restart();
//
// An uncaught error fails the test, unless `errorsExpected` is set.
class GameFixture : public testing::Test {
 protected:
  GameFixture();

  // Before the start

  // Returns the package of the garden at that play position.
  template <class Scene>
  PackageBuilder& AddGarden(int position, std::vector<stage::ClipClass> clip_classes = {}) {
    return AddPackage({GardenName(position), game::SceneClassOf<Scene>(), std::move(clip_classes)});
  }
  PackageBuilder& AddPackage(game::PackageCode code);
  static std::string GardenName(int position);
  PackageBuilder& sharedPackage() { return packages["fontsAndPopups"]; }
  // The built "main" and "fontsAndPopups", in place of tiny ones.
  void UseShippedInterface();
  void UseTouchDevice(platform::Size screen = {2400, 1080});
  // Changes the store on the device, while no game runs.
  void Store(const std::string& key, platform::amf::Value value);

  platform::headless::Options deviceOptions;
  game::Shell shell = game::Shell::kDesktop;
  game::Settings buildSettings;
  game::Catalog catalog;
  std::map<std::string, PackageBuilder> packages;
  bool errorsExpected = false;

  // Runs

  // Up to the first frame, and up to the end of the splash.
  void Launch();
  void Start();
  void StartInGarden(int position);
  void OpenGarden(int position);
  // Without warning, as when the process is killed.
  void Quit();
  // Quits and starts, and returns to the garden if one was in play.
  void Restart();

  // Time

  void RunFrames(int frames);
  void Wait(double seconds);
  // Fails the test when the time runs out.
  void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  // Runs the action as one event of the stage.
  void Do(const stage::Action& action);

  // Input, as mouse or finger according to the shell. Each phase takes one frame.

  void Press(stage::Point at) { SendPointer(platform::Phase::kPress, at); }
  void MoveTo(stage::Point at) { SendPointer(platform::Phase::kMove, at); }
  void Release(stage::Point at) { SendPointer(platform::Phase::kRelease, at); }
  void Tap(stage::Point at);
  void Tap(const stage::DisplayObject& object) { Tap(object.BoundsOnStage().center()); }
  void PressKey(int code);

  // What there is to see

  // Made, from `deviceOptions`, at its first use.
  platform::headless::HeadlessPlatform& device();
  template <class Scene = game::LevelFunctions>
  Scene& scene() {
    if (!game::LevelController::me->currentLevel) throw stage::Error("No scene is in play");
    return dynamic_cast<Scene&>(*game::LevelController::me->currentLevel);
  }
  game::SaveLoader& store() { return *game::SaveLoader::me; }
  std::string saveFolder();
  std::string storePath();
  std::string PackagePath(const std::string& name);
  bool running() const { return game_ && game_->running(); }

 private:
  void InstallPackages();
  void SendPointer(platform::Phase phase, stage::Point at);

  std::optional<platform::headless::HeadlessPlatform> device_;
  std::optional<game::Game> game_;
  bool installed_ = false;
};

}  // namespace support
