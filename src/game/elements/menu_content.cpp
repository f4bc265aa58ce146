#include "game/elements/menu_content.h"

#include "game/controllers/level_controller.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/language_class.h"
#include "game/tools/save_loader.h"

namespace game {

MenuContent::MenuContent() : Singleton(this) {
  const std::string language = SaveLoader::me->GetText("language");
  LanguageClass::me->changeLanguageByShort(language);
  bus().ChangedLanguage.Execute(language);
  listening_ += bus().preCreatedLevel.Register(
      [](LevelFunctions& scene) { scene.PlaySoundOnEvent("Kitten_miauw", "kittenmauw"_sound); });
}

std::string MenuContent::GetSecretString() const {
  return LevelController::me->currentLevelType == kKarvel ? "secretKarvel_" : "secret_";
}

bool MenuContent::FoundAllAchievements() const {
  const int secrets = settings().IsKarvel() ? LevelController::levelOrderKarvel.size()
                                            : LevelController::levelOrderBase.size();
  for (int secret = 0; secret < secrets; ++secret) {
    if (!SaveLoader::me->GetFlag(GetSecretString() + std::to_string(secret))) return false;
  }
  return true;
}

std::string MenuContent::GetPrizeFormLink() const { return settings().edition().prizeForm; }

}  // namespace game
