/*
 * Clears saved progress at three depths: the garden in play, the gardens with a found secret, or
 * everything. Writes made with kLater are gathered up by the Save call that ends ResetSecrets.
 * Level positions count from 1 here, secret keys from 0.
 */
#include "game/elements/menu/resets.h"

#include "game/controllers/level_controller.h"
#include "game/controllers/save_controller.h"
#include "game/elements/fader.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/main.h"
#include "game/tools/save_loader.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr auto kLater = SaveLoader::Saving::kLater;

std::string SecretKey(int index) {
  return MenuContent::me->GetSecretString() + std::to_string(index);
}

void ResetSecrets() {
  for (int index = 0; index < std::ssize(LevelController::levelOrderBase); ++index) {
    SaveLoader::me->SetData(SecretKey(index), 0, kLater);
  }
  SaveLoader::me->Save();
}

void ResetMiscStats() {
  for (const char* key : {"completedLevels", "completedLevelsKarvel", "shownRating",
                          "shownTutorial", "clickedTextAfterTip", "debug"}) {
    SaveLoader::me->SetData(key, false);
  }
}

}  // namespace

void ResetChapter() {
  SaveController::ClearLevelSave();
  LevelController::me->ResetLevel();
  MenuButtons::me->TweenOut();
}

void ResetAllProgress(Popup& prompt) {
  tweens().To(prompt, 0.7, {.y = prompt.y() - 10, .alpha = 0}, {.ease = stage::ease::PowerOut(4)});
  // Holds its own reference to the prompt, as the transition may run this after the function has
  // returned.
  const auto reset = [prompt = RefTo(prompt)] {
    MenuContent::me->ClosePopup(Closing::kInstant, prompt.get());
    MenuButtons::me->TweenOut();
    Main::me->ResetLevels();
    Main::me->RestartGameExcludingSave();
    ResetSecrets();
    ResetMiscStats();
  };
  Fader::me->Transition(reset, 1.2);
}

void ForgetFoundSecrets() {
  LevelController& levels = *LevelController::me;
  bool garden_in_play_affected = false;
  for (int position = 1; position <= std::ssize(levels.levelOrder); ++position) {
    // Position 3 belongs to secret key 2. The flags have to be read before ResetSecrets wipes
    // them.
    if (!SaveLoader::me->GetFlag(SecretKey(position - 1))) continue;
    SaveLoader::me->SetData(levels.GetLevelString(position), platform::amf::Null{}, kLater);
    if (levels.currentLevel && levels.currentLevelInt == position) garden_in_play_affected = true;
  }
  ResetSecrets();
  // Comes after the loop and the save, so that the garden restarts once its stored state is gone.
  if (garden_in_play_affected) levels.ResetLevel();
}

}  // namespace game
