#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/catalog.h"
#include "game/tools/singleton.h"
#include "game/tools/streamer.h"
#include "game/types.h"

namespace game {

// The level types: this game's gardens, and those of the sister edition.
inline constexpr std::string_view kBase = "base";
inline constexpr std::string_view kKarvel = "karvel";

// Owns the scene in play: a garden or a chapter card. Gardens are addressed by their play position,
// which counts from 1.
class LevelController : public Singleton<LevelController> {
 public:
  // The class number of the garden at each play position.
  static constexpr std::array levelOrderBase{1, 2, 3, 4, 9, 5, 6, 7, 8};
  static constexpr std::array levelOrderKarvel{1, 2, 3, 4, 5};

  LevelController();
  ~LevelController();

  // When the garden's package cannot be loaded, the player is told and `done` does not run.
  void StreamAndGotoLevel(int position, std::string_view type = kBase, Action done = {});
  void GotoLevel(int position, std::string_view type = kBase);
  // Only loads the package, and gets its pictures and sounds ready.
  void StreamLevel(int position, std::string_view type = kBase, Action done = {});
  bool LevelExists(int position, std::string_view type = kBase);

  LevelFunctions& CreateLevelByClass(SceneClass scene_class);
  void RemoveLevel();
  void ResetLevel();
  void NextLevel();
  void PreviousLevel();
  void NextLevelTransition();

  void Update();
  void Clear() { currentLevelInt = 0; }

  // Store keys, for the current level type: a garden's save slot, the position to resume at, and
  // the highest position reached.
  std::string GetLevelString(int position) const;
  std::string GetCurrentLevelString() const;
  std::string GetCompletedLevelsString() const;

  bool IsChapterCardInPlay() const;

  std::span<const int> levelOrder;  // of the level type last looked up
  Ref<LevelFunctions> currentLevel;
  SceneClass currentLevelRef;
  int currentLevelInt = 0;  // a chapter card keeps that of the garden before it
  std::string currentLevelType{kBase};

 private:
  std::string GetLevelAssetName(int position, std::string_view type);
  void Stream(const std::string& name, Action done, Streamer::Failed failed);
  void ReportMissingGarden(const std::string& message);

  Subscription arrival_;
};

}  // namespace game
