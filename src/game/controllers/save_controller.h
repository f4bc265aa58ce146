#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/tools/singleton.h"
#include "game/types.h"
#include "stage/base/signal.h"

namespace game {

class LevelFunctions;
class Recorder;

// A slot has been written.
struct SaveNotice {
  std::string_view slot;
  bool askedByRestore;  // nothing has happened in the garden since it was restored
};

// A restore has ended.
struct RestoreNotice {
  enum class Outcome {
    kRestored,
    kUnresolved,  // the garden goes on, without some of its saved reactions
    kFailed       // the garden has started afresh
  };
  Outcome outcome;
  std::string details;  // the error's message, or the reactions that are missing
};

// Keeps the state of the garden in play in the store, one slot for each play position, and restores
// it when that garden is created again.
class SaveController : public Singleton<SaveController> {
 public:
  SaveController();
  ~SaveController();

  // Switches the saving of gardens. Every new scene switches it on.
  static inline bool doSave = true;

  // Saves at the next update of the scene in play.
  static void SaveQueued();
  static void SaveCurrentLevel();
  static void SaveLevel(int position);
  static void ClearLevelSave();
  static bool HasLevelSave(int position);
  static bool HasCurrentLevelSave();
  static void LoadLevel(int position);
  static void LoadCurrentLevel();

  // The debug slots
  static void SaveGame2(std::string_view suffix = "");
  static void LoadGame2(std::string_view suffix = "");

  // With a file name, the record also goes to that file of the save folder.
  void SaveGame(const std::string& name = "save", const std::string& fileName = "");

  stage::Signal<const SaveNotice&> saved;
  stage::Signal<const RestoreNotice&> restored;

 private:
  void Listen();
  static bool AwaitsRestore(const LevelFunctions& scene);
  static void Queue(LevelFunctions& level, bool asked_by_restore);
  void LoadGame(const std::string& name);
  void StartAfresh(const std::string& reason);
  void ReportLeftovers(LevelFunctions& garden);

  std::unique_ptr<Recorder> recorder_;
  std::string loadAddon_;  // follows the names of slots during a debug restore
  bool askedByRestore_ = false;
  bool askedBehindPopup_ = false;  // a save, to be written when the garden's popups have closed
  Subscriptions listening_;
};

}  // namespace game
