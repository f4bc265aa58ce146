/*
 * Turns an uncaught error into a log entry and a message to the player. The bus supplies a short
 * history of reactions for the log, and the stage's uncaughtError signal starts the reporting. The
 * log is written first; then comes a message whose closing resets the scene or, with no scene or a
 * failing message, the bare stack trace over the whole display. A message text that was already
 * reported is dropped until the next preCreatedLevel.
 */
#include "game/tools/error_handler.h"

#include <iomanip>
#include <sstream>

#include "game/controllers/level_controller.h"
#include "game/controllers/save_controller.h"
#include "game/custom_functions.h"
#include "game/elements/fader.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/notice.h"
#include "game/tools/save_loader.h"

namespace game {
namespace {

constexpr std::size_t kRememberedEvents = 4;

LevelFunctions* SceneInPlay() {
  return LevelController::me ? LevelController::me->currentLevel.get() : nullptr;
}

void OpenSaveFolder() {
  if (settings().MOBILE || !SaveLoader::me) return;
  theStage().platform().system().OpenFolder(SaveLoader::me->saveFolder());
}

void StartSceneAfresh() {
  SaveController::ClearLevelSave();
  LevelController::me->ResetLevel();
  OpenSaveFolder();
}

// False when that fails too.
bool Apologise(LevelFunctions& scene) {
  // An exception in here would come out of the error handling itself. As false it makes logError
  // fall back to the stack screen.
  try {
    // The error may have struck behind a lock or a fade, which would keep the message from closing.
    if (LevelFunctions::cinematicBarsPresent) scene.UnlockInteraction();
    if (Fader::me->targetAlpha() == 1) Fader::me->FadeDown();
    Main::me->SetListenToClick(true);
    CustomFunctions::showMessage(
        "Something went wrong!\nSorry for the inconvenience.\n\n"
        "If the problem persists, please send\nthe savegame and log to " +
            settings().addresses.supportEmail +
            "\nThank you!\n\nThe level will be reset after you close this message.",
        scene.WhileAlive([&scene] { scene.AddExecuteCallback(StartSceneAfresh); }));
    return true;
  } catch (const std::exception& error) {
    trace(error.what());
    return false;
  }
}

void DescribeDevice(std::ostream& block) {
  platform::Platform& device = theStage().platform();
  const platform::DeviceFacts& facts = device.system().facts();
  const platform::Size screen = device.window().screenSize();
  // The higher precision keeps the memory figure from being rounded to six digits. 157286400 bytes
  // print as 150.
  block << "[OS: " << facts.runtimeVersion << "]\n"
        << "[VERSION: " << facts.operatingSystem << "]\n"
        << "[RESOLUTION: " << screen.width << ' ' << screen.height << "]\n"
        << "[CPU: " << facts.processor << "]\n"
        << "[MANUFACTURER: " << facts.manufacturer << "]\n"
        << "[MEMORY: " << std::setprecision(15) << device.system().MemoryInUse() / (1024.0 * 1024)
        << "]\n";
}

}  // namespace

ErrorHandler::ErrorHandler() {
  // The two lists are cleared at different moments. An error raised while a scene is being set up
  // already counts as new, but is logged with the reactions of the scene before it.
  listening_ += bus().createdLevel.Register([this] { lastEvents.clear(); });
  listening_ += bus().preCreatedLevel.Register([this] { reported_.clear(); });
  listening_ += bus().ExecutedCallbackForEvent.Register([this](const Ref<Registration>& reaction) {
    lastEvents.push_back(std::string(NameOf(reaction->type)) + " " + reaction->id);
    // After the reactions A to E the history holds B, C, D and E.
    if (lastEvents.size() > kRememberedEvents) lastEvents.pop_front();
  });
  listening_ += theStage().uncaughtError.Listen(
      [this](const stage::UncaughtError& error) { logError(error); });
}

void ErrorHandler::logError(const stage::UncaughtError& error) {
  // Has to be read before the insert below, which would make it true every time.
  const bool player_knows = !reported_.empty();
  // Of the errors A, A, B the first is logged and shown, the second is dropped, and the third is
  // logged without another message.
  if (!reported_.insert(error.message).second) return;
  // Written before the message is tried, since showing that may fail too.
  if (!error.stackTrace.empty()) log(error.stackTrace);
  if (!player_knows && !(SceneInPlay() && Apologise(*SceneInPlay()))) {
    ShowStackScreen(error.stackTrace);
    OpenSaveFolder();
  }
  trace(error.message);
}

void ErrorHandler::log(const std::string& stack_trace) const {
  if (!SaveLoader::me) return;
  const std::tm now = theStage().platform().clock().LocalTime();
  const std::string place =
      SceneInPlay() ? "Level " + std::to_string(LevelController::me->currentLevelInt) : "Menu";

  std::ostringstream block;
  // The day goes in as a bare number, 5, where %d would give 05.
  block << "\n[Error at " << std::put_time(&now, "%H:%M:%S GMT%z on %a %b ") << now.tm_mday
        << std::put_time(&now, " %Y") << "]\n"
        << "[Build ID: " << BUILD_ID << "]\n"
        << "[Error occurred in: " << place << "]\n";
  if (!lastEvents.empty()) {
    block << "[EVENT HISTORY: " << lastEvents.front();
    for (std::size_t i = 1; i < lastEvents.size(); ++i) block << " - " << lastEvents[i];
    block << "]\n";
  }
  DescribeDevice(block);
  block << stack_trace << '\n';

  // A full disk or a locked file must not raise a new error from within the handling of the first.
  try {
    theStage().platform().files().Append(SaveLoader::me->saveFolder() + "error.log", block.str());
  } catch (const Error& error) {
    trace(error.what());
  }
}

}  // namespace game
