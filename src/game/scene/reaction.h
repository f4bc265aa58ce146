#pragma once

#include <functional>
#include <memory>

#include "game/scene/registration.h"
#include "game/types.h"

namespace game {

// The run step of every reaction, timer and queued callback. The playback hears of it, and takes
// over the clips that the callback has set playing.
void ExecuteCallback(LevelFunctions& scene, const Action& callback);

// A script's callback while it is armed. Whatever will trigger it owns it.
class Reaction : public std::enable_shared_from_this<Reaction> {
 public:
  // Disarms the trigger. It follows the run of a one-shot reaction.
  using RemovalStep = std::function<void(Reaction&)>;

  Reaction(Ref<Registration> registration, Action callback, RemovalStep removal_step);

  // Does nothing while the scene does not listen, nor once the reaction is removed.
  void Run();
  // For the owner to call as it lets go. Only the first call counts.
  void AnnounceRemoval();

  Repeat repeat() const { return registration_->repeat; }
  bool removed() const { return removed_; }

 private:
  Ref<Registration> registration_;
  Action callback_;
  RemovalStep removal_step_;
  bool running_ = false;
  bool removed_ = false;
};

}  // namespace game
