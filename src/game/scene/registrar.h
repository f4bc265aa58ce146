#pragma once

#include <functional>
#include <vector>

#include "game/scene/reaction.h"

namespace game {

// Decides, while a saved garden's script is being run again, what becomes of each arming.
class ReplayHook {
 public:
  struct Answer {
    bool arm = false;     // it was armed when the garden was saved
    bool runNow = false;  // it had run, and armed something that was
  };

  virtual Answer CatchEventCallback(const Registration& registration) = 0;
  virtual void RunNow(const Ref<Registration>& registration, const Action& callback) = 0;

 protected:
  ~ReplayHook() = default;
};

// The one routine through which a scene arms its reactions.
class Registrar {
 public:
  // Hands the reaction to whatever will trigger it.
  using AddStep = std::function<void(const Ref<Reaction>&)>;

  void EmbedCallback(Registration registration, const Action& callback, const AddStep& add_step,
                     Reaction::RemovalStep removal_step);

  // Null ends the replay.
  void SetReplayHook(ReplayHook* hook);
  bool replaying() const { return hook_ != nullptr; }

  // What a replay has armed was armed at the save, whatever the script had removed before that. So
  // the script's removals, which the replay repeats in another order, have to spare it.
  bool MayRemove(const Reaction& reaction) const;

 private:
  ReplayHook* hook_ = nullptr;
  std::vector<Ref<Reaction>> armed_by_replay_;
};

}  // namespace game
