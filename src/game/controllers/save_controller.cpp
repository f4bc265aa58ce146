/*
 * Turns bus events into saves and restores of the garden in play. Steps, closed popups and
 * finished drags queue a save as a callback on the scene, and SaveGame checks its conditions again
 * when that callback runs. For a restore, preCreatedLevel notes in a setting whether a slot is
 * waiting, and createdLevel takes that note back and loads the slot. The static methods reach the
 * shared state through `me`; there loadAddon_ redirects loading, but not ordinary saving, to a
 * debug slot.
 */
#include "game/controllers/save_controller.h"

#include <ctime>

#include "game/controllers/level_controller.h"
#include "game/controllers/saving/garden_state.h"
#include "game/controllers/saving/recorder.h"
#include "game/elements/menu_buttons.h"
#include "game/scene/scene_parts.h"
#include "game/scene/scoped_value.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/save_loader.h"

namespace game {
namespace {

constexpr std::string_view kDebug = "_debug";

LevelFunctions* CurrentLevel() { return LevelController::me->currentLevel.get(); }
int CurrentPosition() { return LevelController::me->currentLevelInt; }
std::string SlotOf(int position) { return LevelController::me->GetLevelString(position); }

// The sister edition keeps only the debug slots.
bool EditionKeeps(const std::string& slot) {
  return !settings().IsKarvel() || slot.find(kDebug) != std::string::npos;
}

std::string TimeStamp() {
  const std::tm now = theStage().platform().clock().LocalTime();
  char text[32];
  // strftime returns the number of characters written, which becomes the string's length: 19 for a
  // date with a four-digit year, well within the buffer. The time has dots because Windows bars
  // colons from file names.
  return {text, std::strftime(text, sizeof text, "%d-%m-%Y %H.%M.%S", &now)};
}

}  // namespace

SaveController::SaveController() : Singleton(this), recorder_(std::make_unique<Recorder>()) {
  doSave = true;
  Listen();
}

SaveController::~SaveController() = default;

void SaveController::Listen() {
  listening_ += bus().preCreatedLevel.Register(
      [](const LevelFunctions& scene) { settings().preventNextStepHack = AwaitsRestore(scene); });
  listening_ += bus().createdLevel.Register([this](const LevelFunctions& scene) {
    doSave = true;
    askedBehindPopup_ = false;
    // The exchange clears the flag before loading, so that one creation leads to one restore at
    // most.
    if (std::exchange(settings().preventNextStepHack, false)) LoadLevel(scene.levelNum);
  });
  listening_ += bus().CompletedLevel.Register([] {
    ClearLevelSave();
    // The garden plays on while the screen fades. A save now would keep it with nothing left to do.
    doSave = false;
  });
  listening_ += bus().LevelSetStep.Register([](int step) {
    LevelFunctions& level = *CurrentLevel();
    // Steps set while a restore is running queue nothing, so the replayed steps do not overwrite
    // the slot they come from.
    if (level.frame != 0 && step > 0 && !settings().loadingGame) {
      Queue(level, /*asked_by_restore=*/false);
    }
  });
  listening_ += bus().closedPopup.Register([this](const Popup& popup, const LevelFunctions& scene) {
    // The exchange stands last so that the waiting request is used up only when the scene is in
    // play with no popup left. If one of two popups closes, the request stays for the second.
    const bool was_asked =
        scene.IsInPlay() && !scene.IsPopupOpen() && std::exchange(askedBehindPopup_, false);
    if (was_asked || (popup.onCloseCallbackUser && !(MenuButtons::me && MenuButtons::me->menuOpen)))
      SaveQueued();
  });
  listening_ += bus().EndOnDragTo.Register([] { SaveQueued(); });
}

// The edition is judged by the suffix alone. Outside a debug restore loadAddon_ is empty, so the
// sister edition restores nothing when a scene is created.
bool SaveController::AwaitsRestore(const LevelFunctions& scene) {
  return scene.IsInPlay() && !LevelController::me->IsChapterCardInPlay() &&
         HasLevelSave(scene.levelNum) && EditionKeeps(me->loadAddon_);
}

void SaveController::SaveQueued() {
  // loadingGame is read here and carried along in the callback, because the restore may be over by
  // the time the callback runs.
  if (doSave && CurrentLevel()) Queue(*CurrentLevel(), settings().loadingGame);
}

void SaveController::Queue(LevelFunctions& level, bool asked_by_restore) {
  level.AddExecuteCallback([&level, asked_by_restore] {
    // An animation has ended and its reaction is yet to run: no save can tell of that moment.
    if (level.parts().waits.HasDueReactions()) return Queue(level, asked_by_restore);
    // No save is written behind a popup, so this one waits for the popups to close.
    if (doSave && level.IsPopupOpen()) {
      me->askedBehindPopup_ = true;
      return;
    }
    // Set around this one save, so that the notice raised inside SaveGame tells who asked for it.
    const ScopedValue asked(me->askedByRestore_, asked_by_restore);
    SaveCurrentLevel();
  });
}

void SaveController::SaveCurrentLevel() {
  if (!LevelController::me->IsChapterCardInPlay()) SaveLevel(CurrentPosition());
}

void SaveController::SaveLevel(int position) { me->SaveGame(SlotOf(position)); }

void SaveController::ClearLevelSave() {
  SaveLoader::me->SetData(SlotOf(CurrentPosition()), platform::amf::Null{});
}

bool SaveController::HasLevelSave(int position) {
  return SaveLoader::me->HasSetData(SlotOf(position) + me->loadAddon_);
}

bool SaveController::HasCurrentLevelSave() { return HasLevelSave(CurrentPosition()); }
void SaveController::LoadLevel(int position) { me->LoadGame(SlotOf(position)); }
void SaveController::LoadCurrentLevel() { LoadLevel(CurrentPosition()); }

void SaveController::SaveGame2(std::string_view suffix) {
  me->SaveGame(SlotOf(CurrentPosition()).append(kDebug).append(suffix));
}

void SaveController::LoadGame2(std::string_view suffix) {
  // With the suffix "2" this becomes "_debug2", the ending that SaveGame2("2") gives its slot. It
  // has to stay set during the reset, since both the check before the new scene and LoadGame
  // append it to the slot's name.
  const ScopedValue debug_slot(me->loadAddon_, std::string(kDebug).append(suffix));
  if (HasCurrentLevelSave()) LevelController::me->ResetLevel();
}

void SaveController::SaveGame(const std::string& name, const std::string& fileName) {
  LevelFunctions* const level = CurrentLevel();
  // A refused save returns silently: the store keeps its previous record and `saved` is not
  // raised.
  if (!level || !doSave || level->IsPopupOpen() || !EditionKeeps(name)) return;
  const platform::amf::Value slot = ToSlot(StateOf(*level, *recorder_));
  SaveLoader::me->SetData(name, slot);
  if (!fileName.empty()) Helper::saveToFile(SaveLoader::me->saveFolder(), fileName + ".sav", slot);
  trace("SAVED");
  // The notice holds only a view of `name`, so a listener that needs the slot's name later must
  // copy it.
  saved.Raise({name, askedByRestore_});
}

void SaveController::LoadGame(const std::string& name) {
  const std::string slot = name + loadAddon_;
  if (!CurrentLevel() || !EditionKeeps(slot) || !SaveLoader::me->HasSetData(slot)) return;
  LevelFunctions& garden = *CurrentLevel();
  std::string leftovers;
  try {
    // FromSlot and RestoreState share the try, so a malformed record and one that does not fit the
    // garden both end in a fresh start.
    leftovers = RestoreState(garden, FromSlot(SaveLoader::me->GetData(slot)), *recorder_);
  } catch (const std::exception& error) {
    return StartAfresh(error.what());
  }
  if (leftovers.empty()) return restored.Raise({RestoreNotice::Outcome::kRestored});
  if (!settings().MOBILE) ReportLeftovers(garden);
  restored.Raise({RestoreNotice::Outcome::kUnresolved, leftovers});
}

// With a new scene, because the failed restore has left its marks on fields and clips alike.
void SaveController::StartAfresh(const std::string& reason) {
  trace("CRASHED ON LOAD: " + reason);
  // The suffix and the slot are cleared before the reset because the new scene asks AwaitsRestore
  // again, and must not be led back to the record that has just failed.
  loadAddon_.clear();
  ClearLevelSave();
  LevelController::me->ResetLevel();
  restored.Raise({RestoreNotice::Outcome::kFailed, reason});
}

void SaveController::ReportLeftovers(LevelFunctions& garden) {
  try {
    // The record of the garden as restored goes to the store under "save" as well as to the file,
    // and its notice is marked as asked by the restore.
    const ScopedValue asked(askedByRestore_, true);
    SaveGame("save", "saveGameError_Level" + std::to_string(CurrentPosition()) + "_" + TimeStamp());
  } catch (const Error& error) {
    trace(error.what());  // the garden can do without the file
  }
  CustomFunctions::showMessage(
      "There was a problem loading the game!\nPlease send the savegame to " +
          settings().addresses.supportEmail +
          "\n\nThank you!\n\nThe level will procceed but please reset it if you encounter any "
          "problems.",
      [] { theStage().platform().system().OpenFolder(SaveLoader::me->saveFolder()); });
  garden.d("fail");
}

}  // namespace game
