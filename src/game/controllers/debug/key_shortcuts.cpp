/*
 * Turns key presses into actions on the game's controllers. Press first looks the key up in
 * kShortcuts, then handles the keys that need this object's own state: the secrets' counter and
 * the control key. Digits and the left and right arrows go to Travel unless control is held.
 * Release ends the effect of the two keys that act while held, space and control.
 */
#include "game/controllers/debug/key_shortcuts.h"

#include "game/controllers/debug/save_check.h"
#include "game/controllers/debug_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/playback_controller.h"
#include "game/controllers/save_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/main.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"

namespace game {
namespace {

constexpr int kFastForward = 225;
constexpr int kSecrets = 9;
constexpr std::string_view kSecondSpareSlot = "3";

void CompleteScene() {
  // The local reference keeps the scene alive even if completing it replaces the current level.
  if (const auto scene = LevelController::me->currentLevel) scene->CompletedLevel();
}

void StartGardenAnew() {
  // The save has to go first: ResetLevel creates the garden afresh from its save, as
  // CheckSaveAndRestore relies on.
  SaveController::ClearLevelSave();
  LevelController::me->ResetLevel();
}

void OpenOutro() {
  if (const auto scene = LevelController::me->currentLevel) {
    scene->OpenPopup(Main::GetCreditsOutroPopup(), {.drawOutline = false, .fromMouse = false});
  }
}

// The action is a plain function pointer, so an entry cannot capture anything. A key that needs
// the object's state is handled in Press instead.
struct Shortcut {
  int key;
  void (*run)();
};

constexpr Shortcut kShortcuts[] = {
    {'A', CompleteScene},
    {'C', CheckSaveAndRestore},
    {'D', DebugController::ToggleVisiblity},
    {'F', [] { Main::me->ToggleFullscreen(); }},
    {'H', SaveController::SaveCurrentLevel},
    {'J', [] { LevelController::me->ResetLevel(); }},
    {'K', [] { SaveController::SaveGame2(); }},
    {'L', [] { SaveController::LoadGame2(); }},
    {'N', [] { SaveController::SaveGame2(kSecondSpareSlot); }},
    {'M', [] { SaveController::LoadGame2(kSecondSpareSlot); }},
    {'R', StartGardenAnew},
    {'S', [] { MenuButtons::me->SetVisible(!MenuButtons::me->visible()); }},
    {'Z', OpenOutro},
    {platform::kKeySpace, [] { PlaybackController::me->SetSpeedFactor(kFastForward); }},
};

void Travel(int key) {
  LevelController& levels = *LevelController::me;
  // Subtracting '0' turns the key's code into the play position: '4' gives 4.
  if (key >= '1' && key <= '9') levels.StreamAndGotoLevel(key - '0');
  if (key == platform::kKeyLeft) levels.PreviousLevel();
  if (key == platform::kKeyRight) levels.NextLevel();
}

}  // namespace

KeyShortcuts::KeyShortcuts() {
  listening_ += theStage().keyDown.Listen([this](int key) { Press(key); });
  listening_ += theStage().keyUp.Listen([this](int key) { Release(key); });
}

void KeyShortcuts::Press(int key) {
  // Until the start-up packages have arrived, most of what the keys work on does not exist.
  if (!MenuButtons::me) return;
  for (const Shortcut& shortcut : kShortcuts) {
    if (shortcut.key == key) shortcut.run();
  }
  if (key == 'G') ToggleNextSecret();
  if (key == platform::kKeyControl) ctrlDown = true;
  // Control holds back only travel; the shortcuts in the table run with or without it.
  if (!ctrlDown) Travel(key);
}

void KeyShortcuts::Release(int key) {
  if (key == platform::kKeySpace) PlaybackController::me->SetSpeedFactor(1);
  if (key == platform::kKeyControl) ctrlDown = false;
}

void KeyShortcuts::ToggleNextSecret() {
  const std::string key = MenuContent::me->GetSecretString() + std::to_string(currentSecret);
  SaveLoader::me->SetData(key, !SaveLoader::me->GetFlag(key));
  // Sent whichever way the flag was switched, and before the counter moves on, so that it names
  // the secret just toggled.
  bus().FoundSecret.Execute(currentSecret);
  // Runs from 0 to 8 and back to 0: nine presses flip each flag once, and nine more flip them
  // back.
  currentSecret = (currentSecret + 1) % kSecrets;
  MenuContent::me->UpdateAchievements();
}

}  // namespace game
