#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devtools/drive/options.h"
#include "game/game.h"
#include "platform/amf/value.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/offscreen_renderer.h"
#include "stage/base/signal.h"

namespace drive {

// A headless device on which the game is started and quit, and what was seen to happen there.
class Session {
 public:
  // Since the last input line.
  struct Seen {
    std::set<std::string> events;
    bool completed = false;
  };
  struct Caption {
    game::Weak<game::DisplayObject> box;
    std::string key;
  };

  explicit Session(const Options& options);

  const Options& options() const { return options_; }
  platform::headless::HeadlessPlatform& device() { return device_; }
  platform::Renderer& renderer() { return renderer_; }
  bool running() const { return game_ && game_->running(); }

  // Quits a run in progress, without warning.
  void Launch();
  void Quit();
  // The game is not running afterwards.
  void Store(const std::string& key, platform::amf::Value value);

  // Throws a Failure when the game has met an error or a restore has gone wrong.
  void RunFrame();
  // Whether the garden's slot has been saved anew since this was last asked.
  bool TakeNewSave() { return std::exchange(saved_anew_, false); }

  // Every text box of this run, with its translation key.
  const std::vector<Caption>& captions() const { return captions_; }
  // Answers the file's path.
  std::string Shoot(const std::string& name);

  Seen seen;
  // For benchmarks: around every display frame, after each start of the game, and at each `mark`
  // line of a walkthrough.
  stage::Signal<> frameBegins;
  stage::Signal<> frameEnded;
  stage::Signal<> launched;
  stage::Signal<const std::string&> marked;
  // Each line of the game's debug output.
  stage::Signal<const std::string&> traced;

 private:
  void WatchGame();
  void WatchSaving();
  void ReadTraces();

  Options options_;
  platform::sdl::OffscreenRenderer renderer_;
  platform::headless::HeadlessPlatform device_;
  std::optional<game::Game> game_;
  game::Subscriptions watching_;
  std::vector<Caption> captions_;
  std::string trouble_;
  bool saved_anew_ = false;
};

}  // namespace drive
