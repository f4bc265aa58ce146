#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/controllers/saving/level_save.h"

namespace game {

struct SceneTimer;

// Keeps track, from the notices on the bus, of what is armed in the scene in play, and of the step
// and the chain of reactions through which each came to be armed.
class Recorder {
 public:
  Recorder();

  // Those that a save holds, in the order of their arming.
  std::vector<SavedCallbackData> ArmedReactions() const;

  // Around a reaction that a replay runs in place of its arming.
  void BeginReplayedRun(const Ref<Registration>& registration);
  void EndRun(const Ref<Registration>& registration);

 private:
  // Where something armed now has come from.
  struct Origin {
    std::optional<int> step;  // nothing: the present one
    History history;
  };
  struct Record {
    Ref<Registration> registration;
    Origin origin;
    bool ofPopup = false;  // armed for a popup that was open then
    Ref<SceneTimer> timer;
  };
  // What arms reactions: a reaction that runs, or else the garden's own code.
  struct Run {
    Ref<Registration> registration;
    Origin origin;                 // of what it arms
    bool ofPopup = false;          // one of a popup's, or run within one
    std::size_t popupsBefore = 0;  // open when it began or last entered a step
  };

  void Armed(const Ref<Registration>& registration);
  void BeginRun(const Ref<Registration>& registration, Origin origin);
  const Record* RecordOf(const Ref<Registration>& registration) const;
  Origin OriginOf(const Ref<Registration>& registration) const;
  Run& Present();
  static bool ArmsForPopup(const Run& run);
  bool IsOfPopup(const Ref<Registration>& registration) const;
  void ClosedPopup(const LevelFunctions& scene);
  static bool IsSaved(const Record& record);

  std::vector<Record> records_;
  std::vector<Run> runs_;  // under way, outermost first
  Run garden_;             // when none is
  Subscriptions listening_;
};

}  // namespace game
