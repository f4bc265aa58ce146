#pragma once

#include <optional>
#include <set>
#include <vector>

#include "devtools/content/timeline/motion.h"

namespace content {

// What the rigs of one layer do on each frame. It refers to the keys and moments it is made from.
class Performance {
 public:
  Performance(const std::vector<Key>& keys, const std::vector<Moment>& moments,
              const stage::ClipSymbol& clip);

  // These take a frame on which the layer shows a rig.
  Posture At(int frame) const;
  // How many frames into its loop a rest is, if it can run as a clip of its own on that frame.
  std::optional<int> RestAt(int frame) const;
  // The whole loop of the frame's rest.
  std::vector<Posture> LoopAt(int frame) const;

 private:
  // A run of frames with one action.
  struct Act {
    const Key* key;
    int first;
    int last;
    bool follows;  // on an act of the same rig, which it can melt out of
    std::vector<double> times;

    bool rests() const { return key->action->kind() == Action::Kind::kRest; }
    double speed() const { return key->once.speed.value_or(1); }
    int LoopFrames() const;
    double TimeAt(int frame) const;
  };

  void FindActs();
  void TimeLoop(Act& act, const Act* before) const;
  void TimeOnce(Act& act, const Act* after) const;
  const Act& ActAt(int frame) const;
  const Key* KeyAfter(const Key& key) const;

  double ShareOfPrevious(const Act& act, int frame) const;
  double ShareOfNext(const Act& act, int frame) const;
  double ShareOfNextPose(int frame) const;
  Posture Sample(const Act& act, double time, int frame) const;

  const std::vector<Key>& keys_;
  const std::vector<Moment>& moments_;
  std::set<int> landmarks_;  // frames with a label, a stop or a loop
  std::vector<Act> acts_;
};

}  // namespace content
