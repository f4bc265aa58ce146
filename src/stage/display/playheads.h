#pragma once

#include <deque>
#include <vector>

#include "stage/base/depth_guard.h"
#include "stage/base/types.h"

namespace stage {

class Clip;

// The clips for which the stage has work, so that a display frame need not search the tree.
class Playheads {
 public:
  // Does nothing unless the clip is on the stage and has somewhere to play to.
  void Enlist(Clip& clip);
  // Moves every playing clip on by one frame, each as an event of its own.
  void Advance();

  void AddNewClip(Clip& clip);
  bool hasNewClips() const { return !new_clips_.empty(); }
  // Runs the first script of the one that has waited longest.
  void StartNewClip();

  // Hold it while the clip's script runs. Throws when scripts keep setting each other off.
  DepthGuard EnterScript(const Clip& clip);

 private:
  std::vector<Weak<Clip>> playing_;  // and those that have stopped since the last frame
  std::deque<Weak<Clip>> new_clips_;
  int script_depth_ = 0;
};

}  // namespace stage
