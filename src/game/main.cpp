/*
 * Starts the game, drives it frame by frame and takes it back to the start screen. Start-up is a
 * chain of callbacks: the store opens, the splash calls Init, Init builds the controllers and
 * streams the first packages, and their arrival leads to Init2 and, once the splash has left,
 * StartGame. Frames are heard from Init onwards but do nothing until StartGame sets gameStarted.
 * Restarting, finishing and returning all remove the level and open the start screen again, with
 * the same controllers.
 */
#include "game/main.h"

#include <optional>
#include <utility>

#include "game/controllers/debug_controller.h"
#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/controllers/playback_controller.h"
#include "game/controllers/progress.h"
#include "game/controllers/save_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/cinematic_bars.h"
#include "game/elements/credits_outro_popup.h"
#include "game/elements/fader.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/miscLogic/start_screen.h"
#include "game/settings.h"
#include "game/shell/desktop_window.h"
#include "game/shell/splash.h"
#include "game/shell/world_frame.h"
#include "game/tools/blur_handler.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/language_class.h"
#include "game/tools/notice.h"
#include "game/tools/save_loader.h"
#include "game/tools/streamer.h"
#include "game/tools/textfield_handler.h"
#include "stage/display/monitor.h"
#include "stage/package/library.h"

namespace game {
namespace {

// Allows an optional controller to be built in its place in the member order. It is null when
// unwanted, so it must be tested before use.
template <class T>
std::unique_ptr<T> BuildIf(bool wanted) {
  return wanted ? std::make_unique<T>() : nullptr;
}

bool NeedsBlurHandler() {
  return settings().MOBILE && (Helper::getOS() == "AND" || Helper::getOS() == "WIN");
}

bool HasPassedOpening() { return SaveLoader::me->GetInt("completedLevels") > 0; }

// Returns at once: the exit waits in the notice's callback, so a caller must stop its own work.
void GiveUp(const std::string& message) {
  ShowNotice(message + "\n\nClick to close the game.",
             [] { theStage().platform().system().Exit(); });
}

}  // namespace

// Each registers its listeners as it is built, so this is also the order in which they hear events.
struct Main::Controllers {
  // Settings are read while the members are built, so DEBUG must be settled by then.
  // OnAddedToStage and OpenStore do that before Init runs.
  std::unique_ptr<DebugController> debug = BuildIf<DebugController>(settings().DEBUG);
  SoundController sound;
  PlaybackController playback{settings().PLAYBACK_FRAMERATE};
  LevelController levels;
  MenuController menu;
  SaveController saves;
  TextfieldHandler textfields;
  Fader fader{stage::kBlack};
  CinematicBars bars;
  std::unique_ptr<BlurHandler> blur = BuildIf<BlurHandler>(NeedsBlurHandler());
  WorldFrame frame;
  Progress progress;
  std::optional<LanguageClass> languages;  // once the fonts have arrived
};

Main::Main(stage::Stage& stage) : Container(stage), Singleton(this) {}

// Defaulted here because Controllers must be a complete type where its owner is destroyed.
Main::~Main() = default;

void Main::OnAddedToStage() {
  // Must come before OpenStore, which can turn DEBUG on again when the store has its debug marker.
  // In the other order the marker would have no effect in such a build.
  if (!settings().TORVE_VERSION) settings().SKIP_MENU = settings().DEBUG = false;
  OpenStore();
  if (!settings().MOBILE) PlaceWindow();
  splash_ = std::make_unique<Splash>([this] { Init(); });
}

void Main::OpenStore() {
  // The name depends on IsKarvel, so the two kinds of game keep separate saves.
  store_ = std::make_unique<SaveLoader>(
      settings().IsKarvel() ? "Ostrevane" : "Halvermoor",
      settings().MOBILE ? SaveLoader::Medium::kLocalStorage : SaveLoader::Medium::kFile);
  if (store_->HasDebugMarker()) settings().DEBUG = true;
  store_->SetData("buildID", BUILD_ID);
}

void Main::Init() {
  layers().HangUnder(*this);
  controllers_ = std::make_unique<Controllers>();

  const auto monitor = Make<stage::Monitor>();
  monitor->SetPosition({130, 90});
  layers().debug->AddChild(monitor);
  layers().debug->Hide();

  Listen();
  // The controllers exist by now, so any that listen for scaledContent hear a switch to full
  // screen.
  ApplyStoredSettings();
  if (!settings().MOBILE) scaleContent();
  StreamStartUpPackages();
}

void Main::Listen() {
  // Only an alpha of exactly 1 shuts out the pointer; any other value lets it in again.
  listening_ +=
      bus().overlayFadeStart.Register([this](double alpha) { SetTakesPointer(alpha != 1); });
  listening_ += stage().OnEnterFrame([this] { Update(); });
  listening_ += stage().keyDown.Listen([](int key) {
    // The buttons are made in Init2, so a key pressed while the packages stream finds no
    // MenuButtons yet.
    if (key == platform::kKeyEscape && MenuButtons::me) MenuButtons::me->NotifyEscPressed();
  });
  listening_ += stage().exiting.Listen([] { bus().CloseApplication.Execute(); });
  if (!settings().MOBILE) listening_ += stage().resized.Listen(scaleContent);
}

void Main::ApplyStoredSettings() {
  // Both calls flip a setting instead of setting it, so they count on full screen starting off and
  // sound starting on. A store without the sound flag leaves sound on.
  if (!settings().MOBILE && store_->GetFlag("fullscreenEnabled")) ToggleFullscreen();
  if (!store_->GetFlag("soundEnabled", /*when_absent=*/true)) ToggleSound();
}

void Main::StreamStartUpPackages() {
  const std::string shared = "fontsAndPopups" + settings().SPECIAL_BUILD;
  // Runs after this method has returned, hence the copy of the package name.
  const auto arrived = [this, shared] {
    // A package can arrive without holding the scene, so this is checked before anything is
    // prepared from it.
    if (!Streamer::me->FindScene(GetIntroString())) {
      return GiveUp("This build has no start screen \"" + GetIntroString() + "\".");
    }
    Streamer::me->Prepare(GetIntroString());
    stage().library().Prepare(shared);
    // Puts the rest off to the next frame. The subscription cancels itself first, so Init2 runs
    // once, and Init2 opens the start screen before menuItem is used.
    next_frame_ = stage().OnEnterFrame([this] {
      next_frame_.Cancel();
      Init2();
      // The music waits for the splash to go.
      MenuController::me->menuItem->StopMusic();
      splash_->Leave([this] { StartGame(); });
    });
  };
  Streamer::me->StreamMultipleSWFS({shared, GetIntroString()}, arrived, GiveUp);
}

void Main::Init2() {
  const LanguageClass& languages = controllers_->languages.emplace();
  // Filled in only when empty, so a language chosen earlier is kept.
  if (store_->GetText("language").empty()) {
    store_->SetData("language", languages.getLanguageShort());
  }
  layers().ui->AddChild(std::make_shared<MenuButtons>());

  StartScreen& start_screen = OpenStartScreen();
  if (settings().SKIP_MENU || HasPassedOpening()) start_screen.PassIntro();
  if (settings().SKIP_MENU) {
    MenuController::me->ToggleMenu();
    LevelController::me->StreamAndGotoLevel(settings().START_LEVEL, kKarvel);
  }
  // The first deltaTime is counted from this moment, which leaves the streaming out of it.
  previous_pass_ = stage().Milliseconds();
  bus().InitedMain.Execute();
}

void Main::StartGame() {
  gameStarted = true;
  if (const auto start_screen = MenuController::me->menuItem) start_screen->PlayMusic();
}

void Main::Update() {
  if (!gameStarted) return;
  MenuController::me->Update();
  LevelController::me->Update();
  MenuButtons::me->Update();
  MenuContent::me->Update();

  // Of whole milliseconds, so that the fractions are not lost and the scenes' timers keep time.
  const double now = stage().Milliseconds();
  // Rounds the times and not their difference. Passes at 16.7, 33.4 and 50.1 give 17 and 17, which
  // add up to the 34 between 16 and 50; rounding each difference down would give 16 and 16. It is
  // set after the updates, so those above still see the previous pass's value.
  deltaTime = static_cast<int>(std::floor(now) - std::floor(std::exchange(previous_pass_, now)));
  ++frame;
}

void Main::ToggleSound() {
  const bool on = settings().SOUND_ENABLED = !settings().SOUND_ENABLED;
  stage().platform().audio().SetMasterVolume(on ? 1 : 0);
  store_->SetData("soundEnabled", on);
}

void Main::ToggleFullscreen() {
  settings().FULLSCREEN = !settings().FULLSCREEN;
  stage().platform().window().SetFullscreen(settings().FULLSCREEN);
  // Sent after the window has been switched, so listeners don't act on the old state.
  bus().scaledContent.Execute();
}

void Main::SetListenToClick(bool value) {
  // Listeners get the new value and then the previous one. The exchange is done before Execute is
  // entered, so listenToClick already holds the new value when they run.
  bus().SetListenToClick.Execute(value, std::exchange(listenToClick, value));
}

void Main::RestartGame() {
  // Announced before the store is cleared, so anything a listener writes to it in response is
  // wiped too.
  bus().restartGame.Execute();
  store_->Clear();
  Restart();
}

void Main::RestartGameExcludingSave() {
  bus().restartGame.Execute();
  Restart();
}

void Main::Restart() {
  frame = 0;
  SoundController::me->StopAllSounds();
  LevelController::me->RemoveLevel();
  LevelController::me->Clear();
  // PassIntro is not called here, so a restart begins with the intro even when the save was kept.
  OpenStartScreen();
}

void Main::CompletedGame() {
  // The level's name is read first, while the level is still current; the lines below remove it
  // and reset the number.
  store_->SetData(LevelController::me->GetCurrentLevelString(), 1);
  LevelController::me->RemoveLevel();
  LevelController::me->currentLevelInt = 1;
  OpenStartScreen();
  layers().ui->Show();
}

void Main::ReturnToStartScreen() {
  LevelController::me->RemoveLevel();
  StartScreen& start_screen = OpenStartScreen();
  if (HasPassedOpening()) start_screen.PassIntro();
}

void Main::ResetLevels() { controllers_->progress.Reset(); }

void Main::ResetLevelsSave(bool save) { controllers_->progress.ResetSaves(save); }

StartScreen& Main::OpenStartScreen() {
  Streamer::me->PrepareOnly(GetIntroString());
  // FindScene is not checked here, because start-up gives up earlier if this scene is absent.
  return MenuController::me->GotoMenu(Streamer::me->FindScene(GetIntroString()));
}

std::string Main::GetIntroString() {
  return settings().IsKarvel() ? "miscLogic.IntroKarvel" : "miscLogic.Intro";
}

PopupClass Main::GetCreditsOutroPopup() { return CreditsOutroPopup::Class(); }

}  // namespace game
