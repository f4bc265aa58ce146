#pragma once

#include <string>
#include <vector>

#include "game/tools/singleton.h"
#include "game/types.h"
#include "stage/display/frame_ref.h"

namespace game {

// Takes playing clips over from the stage and steps them at a rate of its own, so that they can be
// slowed, sped up, and held while a popup or the menu is open. See ClipValues for what steers it.
class PlaybackController : public Singleton<PlaybackController> {
 public:
  enum class Scan { kWithClip, kOnlyBelow };

  explicit PlaybackController(int framerate);
  ~PlaybackController();

  // Starts to track the clips that play.
  void CheckMcs(Clip& mc, Scan scan = Scan::kWithClip);
  // Scans the scene that was created last.
  void Update();
  void Clear();

  void GotoAndPlay(Clip& mc, const FrameRef& frame = {});
  void GotoAndStop(Clip& mc, const FrameRef& frame = {});
  bool IsPlaying(const Clip& mc) const;

  // Drops the speed factor's effect until that is set again.
  void SetFps(double fps);
  void SetSpeedFactor(int factor);
  int GetSpeedFactor() const { return speed_factor_; }

  // The names of the clip's ancestors below the scene and its own, joined by "_".
  std::string GetUniqueMcID(const Clip& mc) const;

 private:
  struct Tracked {
    std::string id;
    Weak<Clip> clip;
    bool inPopup = false;
    bool dropped = false;
    int ownStops = 0;  // the clip's count of stops when this last stopped it
  };

  void CheckMcSingle(Clip& mc);
  void SetTickRate(double per_second);
  void ProceedMCs();
  void Proceed(Tracked& tracked, Clip& mc);
  void StepFor(Tracked& tracked, Clip& mc);
  Ref<Tracked> Find(const std::string& id) const;
  void Drop(Tracked& tracked);
  static void Hold(Tracked& tracked, Clip& mc);

  int framerate_;
  int speed_factor_ = 1;
  double ticks_per_second_ = 0;
  Weak<Clip> base_;
  std::vector<Ref<Tracked>> tracked_;  // in the order in which they were found
  const Clip* stepping_ = nullptr;     // the one that a tick is moving on
  Subscription timer_;
  Subscriptions listening_;
};

}  // namespace game
