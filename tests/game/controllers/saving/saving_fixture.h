#pragma once

#include <algorithm>
#include <optional>

#include "game/controllers/save_controller.h"
#include "game/controllers/saving/level_save.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {

class SavingTest : public YardTest {
 protected:
  using Outcome = RestoreNotice::Outcome;

  bool HasSlot() { return store().HasSetData("level1"); }
  LevelSave Slot() { return FromSlot(store().GetData("level1")); }

  // Each as "step history/type id", sorted.
  std::vector<std::string> SavedReactions() {
    std::vector<std::string> lines;
    for (const SavedCallbackData& saved : Slot().callbacks) {
      if (saved.key.id == "Kitten_miauw") continue;
      std::string line = std::to_string(saved.step) + " ";
      for (const ReactionKey& key : saved.history) line += key.id + "/";
      lines.push_back(line + std::string(NameOf(saved.key.type)) + " " + saved.key.id);
    }
    std::ranges::sort(lines);
    return lines;
  }

  void Save() {
    yard().SaveGame();
    RunFrames(1);
  }

  // Quits, starts again and returns to the yard.
  std::optional<Outcome> Resume() {
    Quit();
    Start();
    std::optional<Outcome> outcome;
    const Subscription listening = SaveController::me->restored.Listen(
        [&](const RestoreNotice& notice) { outcome = notice.outcome; });
    OpenGarden(1);
    Notes();  // of the replay
    return outcome;
  }

  // A garden that has come back must also save the same reactions again.
  void SaveAndResume() {
    Save();
    const auto before = SavedReactions();
    ASSERT_EQ(Resume(), Outcome::kRestored);
    Do([] { SaveController::SaveCurrentLevel(); });
    EXPECT_EQ(SavedReactions(), before);
  }
};

}  // namespace game
