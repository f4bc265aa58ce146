#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/controllers/saving/level_save.h"

namespace game {

// The saved reactions of a garden as one tree for each step. A node's children are what its
// reaction armed, so a saved reaction's history is the way down to it.
class ReplayPlan {
 public:
  struct Node {
    Node* Find(const ReactionKey& wanted);
    // Whether it, or anything below it, has yet to be armed.
    bool Unresolved() const;
    bool HasUnresolvedChild() const;
    // The frame from which an unresolved wait among its children waited for that clip.
    std::optional<int> StartFrameOfWaitOn(std::string_view clip_name) const;

    ReactionKey key;
    const SavedCallbackData* saved = nullptr;  // null when it only lies on the way
    // In which run through the steps, counted from 1, the replay has done so.
    int armedInRun = 0;
    int calledInRun = 0;
    std::vector<Node> children;
  };

  // The save must outlast the plan.
  explicit ReplayPlan(const LevelSave& save);

  // The root of what the step's own code arms. Null beyond the saved step.
  Node* Step(int step);
  std::optional<int> FirstUnresolvedStep() const;
  // The names of the reactions that have not been armed; empty when there are none.
  std::string DescribeLeftovers() const;

 private:
  std::vector<Node> steps_;
};

// The frame in a wait's id; nothing when it waits for a label.
std::optional<int> StartFrameIn(std::string_view wait_id);

}  // namespace game
