/*
 * Runs one game at a time on a headless device that outlives it, so quitting and launching again
 * happens on the same device. Launch builds the game and attaches listeners, which only note what
 * they hear. RunFrame then advances one frame, hands out the debug output and throws whatever
 * trouble was noted. The subscriptions and captions belong to a single run and go with it, while
 * `seen` is kept across runs.
 */
#include "devtools/drive/session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "devtools/drive/failure.h"
#include "game/controllers/save_controller.h"
#include "game/elements/textbox.h"
#include "game/run.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "stage/draw/snapshot.h"

namespace drive {
namespace {

constexpr std::string_view kEventTrace = "sent Event: ";
constexpr double kPhoneDotsPerInch = 420;
constexpr double kTabletDotsPerInch = 264;

platform::headless::Options DeviceFor(const Options& options) {
  platform::headless::Options device{.window = options.screen,
                                     .seed = options.seed,
                                     .applicationFolder = options.applicationFolder,
                                     .documentsFolder = options.documents};
  if (!options.language.empty()) device.language = options.language;
  if (options.touch) {
    // A screen less than one and a half times as wide as high counts as a tablet: 1024 by 768
    // does, as 1024 < 1152, while 1920 by 1080 does not, as 1920 > 1620.
    const bool squat = options.screen.width < 1.5 * options.screen.height;
    device.screen = options.screen;
    device.dotsPerInch = squat ? kTabletDotsPerInch : kPhoneDotsPerInch;
    device.system = "AND";
  }
  return device;
}

}  // namespace

Session::Session(const Options& options)
    : options_(options), renderer_(options.screen), device_(DeviceFor(options)) {}

void Session::Launch() {
  Quit();
  game_.emplace(device_, options_.touch ? game::Shell::kTouch : game::Shell::kDesktop);
  WatchGame();
  launched.Raise();
}

void Session::Quit() {
  // Cancelled before the game is destroyed, so that nothing raised during its teardown reaches
  // these listeners.
  watching_.Cancel();
  captions_.clear();
  saved_anew_ = false;
  game_.reset();
  device_.EndRun();
}

void Session::Store(const std::string& key, platform::amf::Value value) {
  // The loader is reached through a launched game, so storing a value costs a full start and ends
  // any run in progress.
  Launch();
  game::SaveLoader::me->SetData(key, std::move(value));
  Quit();
}

void Session::WatchGame() {
  watching_ += game::theStage().uncaughtError.Listen([this](const stage::UncaughtError& error) {
    // Noted rather than thrown, since this is called from inside the game; a later error in the
    // same frame replaces it.
    trouble_ = "uncaught error: " + (error.stackTrace.empty() ? error.message : error.stackTrace);
  });
  watching_ += game::bus().CompletedLevel.Register([this] { seen.completed = true; });
  watching_ += game::bus().InitedMain.Register([this] { WatchSaving(); });
  watching_ += game::bus().CreatedTextbox.Register([this](game::Textbox& box, std::string key) {
    // Dead boxes are dropped only when a new one appears, so readers must still lock each entry.
    std::erase_if(captions_, [](const Caption& caption) { return caption.box.expired(); });
    captions_.push_back({box.weak_from_this(), std::move(key)});
  });
}

void Session::WatchSaving() {
  watching_ += game::SaveController::me->saved.Listen([this](const game::SaveNotice& save) {
    // Stays set until TakeNewSave clears it. Saves made on behalf of a restore and those to debug
    // slots do not count.
    saved_anew_ |= !save.askedByRestore && save.slot.find("_debug") == std::string_view::npos;
  });
  watching_ +=
      game::SaveController::me->restored.Listen([this](const game::RestoreNotice& restore) {
        if (restore.outcome != game::RestoreNotice::Outcome::kRestored) {
          trouble_ = "the restore went wrong: " + restore.details;
        }
      });
}

void Session::RunFrame() {
  if (!running()) throw Failure("the game is not running");
  frameBegins.Raise();
  game_->RunFrame();
  frameEnded.Raise();
  ReadTraces();
  // The exchange empties the note, so one trouble fails one frame and not the next as well.
  if (!trouble_.empty()) throw Failure(std::exchange(trouble_, ""));
}

void Session::ReadTraces() {
  auto& traces = device_.system().traces;
  for (const std::string& line : traces) {
    if (line.starts_with(kEventTrace)) seen.events.insert(line.substr(kEventTrace.size()));
    traced.Raise(line);
    if (options_.trace)
      std::printf("%8.2f  %s\n", device_.clock().Milliseconds() / 1000, line.c_str());
  }
  traces.clear();
}

std::string Session::Shoot(const std::string& name) {
  // Asks for a game, not a running one, so the last picture can still be taken after the game has
  // ended itself.
  if (!game_) throw Failure("the game is not running");
  const std::filesystem::path file = std::filesystem::path(options_.out) / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream png(file, std::ios::binary);
  // Flushed before the test, so that a failed write is noticed here and not lost when the stream
  // closes.
  if (!(png << stage::EncodePng(game::theStage().Screenshot(renderer_))).flush()) {
    throw Failure("cannot write " + file.string());
  }
  return file;
}

}  // namespace drive
