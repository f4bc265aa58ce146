/*
 * Writes two numbers to the store under keys that the level controller supplies: the highest
 * position reached, and the position to resume at, which is simply overwritten. Created scenes and
 * completed gardens drive both through the bus, while the resets are called directly.
 */
#include "game/controllers/progress.h"

#include "game/controllers/level_controller.h"
#include "game/level_functions.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"

namespace game {
namespace {

void RecordReached(int position) {
  const std::string key = LevelController::me->GetCompletedLevelsString();
  // The maximum keeps the record when an earlier garden is replayed: creating garden 3 after
  // reaching 7 leaves 7 stored.
  SaveLoader::me->SetData(key, std::max(position, SaveLoader::me->GetInt(key)));
}

void ResumeAt(int position) {
  SaveLoader::me->SetData(LevelController::me->GetCurrentLevelString(), position);
}

void RecordCreatedScene() {
  const LevelController& levels = *LevelController::me;
  if (levels.IsChapterCardInPlay()) return;
  // A menu leaves the resume position alone, yet still counts as reached.
  if (levels.currentLevel && !levels.currentLevel->isMenu) ResumeAt(levels.currentLevelInt);
  RecordReached(levels.currentLevelInt);
}

void EmptySlots(std::size_t gardens, const std::string& suffix) {
  for (std::size_t position = 1; position <= gardens; ++position) {
    SaveLoader::me->SetData("level" + std::to_string(position) + suffix, platform::amf::Null{},
                            SaveLoader::Saving::kLater);
  }
}

}  // namespace

Progress::Progress() {
  listening_ += bus().createdLevel.Register(RecordCreatedScene);
  listening_ += bus().CompletedLevel.Register([](int position) {
    // Completing garden 4 stores 5 at once, without waiting for the next scene to be created.
    RecordReached(position + 1);
    ResumeAt(position + 1);
  });
}

void Progress::Reset() {
  for (const char* key :
       {"currentLevel", "currentLevelKarvel", "completedLevels", "completedLevelsKarvel"}) {
    SaveLoader::me->SetData(key, 0, SaveLoader::Saving::kLater);
  }
  // The slots are emptied unsaved as well, so that one Save covers the whole reset.
  ResetSaves(/*save=*/false);
  SaveLoader::me->Save();
}

void Progress::ResetSaves(bool save) {
  EmptySlots(LevelController::me->levelOrder.size(), "");
  EmptySlots(LevelController::levelOrderKarvel.size(), "Karvel");
  if (save) SaveLoader::me->Save();
}

}  // namespace game
