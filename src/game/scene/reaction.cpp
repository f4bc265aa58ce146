#include "game/scene/reaction.h"

#include <utility>

#include "game/level_functions.h"
#include "game/scene/scoped_value.h"
#include "game/tools/callback_event.h"

namespace game {

void ExecuteCallback(LevelFunctions& scene, const Action& callback) {
  if (scene.preventExecuteCallback) return;
  if (callback) callback();
  bus().ExecutedCallback.Execute(scene);
}

Reaction::Reaction(Ref<Registration> registration, Action callback, RemovalStep removal_step)
    : registration_(std::move(registration)),
      callback_(std::move(callback)),
      removal_step_(std::move(removal_step)) {}

void Reaction::Run() {
  LevelFunctions& scene = registration_->scene;
  const bool once = repeat() == kOnce;
  if (!scene.listenToEvents || removed_ || (once && running_)) return;

  // The callback may drop the last owner of this reaction.
  const auto self = shared_from_this();
  const ScopedValue running(running_, true);
  bus().PreExecuteCallbackForEvent.Execute(registration_);
  // A one-shot reaction that fails is spent all the same, or it would fail again and again.
  const auto finish = [&] {
    if (once) removal_step_(*this);
    bus().ExecutedCallbackForEvent.Execute(registration_);
  };
  try {
    // A reaction that another one sets off must not disturb the ids of that one's timers.
    const ScopedValue timer_count(scene.OnSecondsPassedFiredThisEvent, 0);
    ExecuteCallback(scene, callback_);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void Reaction::AnnounceRemoval() {
  if (!std::exchange(removed_, true)) bus().RemovedCallbackForEvent.Execute(registration_);
}

}  // namespace game
