/*
 * Arms a scene's reactions through one routine, in which a replay hook, if set, decides for each
 * whether it is armed, run at once, both or neither.
 */
#include "game/scene/registrar.h"

#include <algorithm>
#include <utility>

#include "game/run.h"
#include "game/tools/callback_event.h"

namespace game {

void Registrar::EmbedCallback(Registration registration, const Action& callback,
                              const AddStep& add_step, Reaction::RemovalStep removal_step) {
  const auto shared = std::make_shared<Registration>(std::move(registration));
  const auto answer = hook_ ? hook_->CatchEventCallback(*shared) : ReplayHook::Answer{.arm = true};
  if (answer.arm) {
    const auto reaction = std::make_shared<Reaction>(shared, callback, std::move(removal_step));
    add_step(reaction);
    // Noted so that MayRemove refuses to remove it until the hook is next set or cleared.
    if (hook_) armed_by_replay_.push_back(reaction);
    bus().SetCallbackForEvent.Execute(shared);
  }
  // Only a hook can ask for this, so it is not null here.
  if (answer.runNow) hook_->RunNow(shared, callback);
}

void Registrar::SetReplayHook(ReplayHook* hook) {
  hook_ = hook;
  armed_by_replay_.clear();
}

bool Registrar::MayRemove(const Reaction& reaction) const {
  return std::ranges::none_of(armed_by_replay_,
                              [&](const Ref<Reaction>& armed) { return armed.get() == &reaction; });
}

}  // namespace game
