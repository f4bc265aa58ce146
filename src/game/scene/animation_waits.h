#pragma once

#include <deque>
#include <vector>

#include "game/scene/registrar.h"

namespace game {

// Reactions to the end of an animation. A wait takes the place of the script of the frame on which
// the animation ends, and of that script keeps only what it did to the play head.
class AnimationWaits {
 public:
  AnimationWaits(LevelFunctions& scene, Registrar& registrar)
      : scene_(scene), registrar_(registrar) {}

  void OnReachedEnd(FrameRef start, Clip& mc, Fitted<void(Clip&)> callback, Repeat repeat);

  // Whether an animation has ended whose reaction has yet to run, at the end of this display frame.
  bool HasDueReactions() const { return !due_.empty(); }

 private:
  struct Wait {
    Weak<Clip> clip;
    int endFrame = 0;
    Ref<Reaction> reaction;
  };
  // Where the clip stands once the end frame's own script has run.
  struct Ending {
    int endFrame = 0;
    int restsOn = 0;
    bool playing = false;
  };

  void Install(const FrameRef& start, Clip& mc, const Ref<Reaction>& reaction);
  Ending ProbeEnding(const FrameRef& start, const Clip& mc) const;
  void DropWaitsDisplacedBy(const Clip& mc, int end_frame);
  void Reproduce(const Ending& ending, Clip& mc);
  void Fire(const Ref<Wait>& wait);
  void RunDue();

  LevelFunctions& scene_;
  Registrar& registrar_;
  // Held here and not by their clips, so that a reaction may hold on to its clip.
  std::vector<Ref<Wait>> waits_;
  std::deque<Ref<Reaction>> due_;
  Subscription frame_end_;
};

}  // namespace game
