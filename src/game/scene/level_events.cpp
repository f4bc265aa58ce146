/*
 * Keeps one reaction for each event name and runs it when that name is sent. Registering a name
 * again replaces its reaction and announces the removal of the old one. An event without a
 * reaction is only traced.
 */
#include "game/scene/level_events.h"

#include <utility>

#include "game/level_functions.h"
#include "game/settings.h"

namespace game {

void LevelEvents::OnEvent(const std::string& name, const Action& callback, Repeat repeat) {
  registrar_.EmbedCallback(
      {scene_, ReactionType::kOnEvent, name, repeat}, callback,
      [&](const Ref<Reaction>& reaction) {
        if (const auto replaced = std::exchange(listenTo_[name], reaction)) {
          replaced->AnnounceRemoval();
        }
      },
      [this, name](Reaction&) { RemoveEvent(name); });
}

void LevelEvents::RemoveEvent(std::string_view name) {
  const auto found = listenTo_.find(name);
  if (found == listenTo_.end() || !registrar_.MayRemove(*found->second)) return;
  // The entry leaves the map before the announcement, so whoever hears it finds the name free.
  listenTo_.extract(found).mapped()->AnnounceRemoval();
}

void LevelEvents::RemoveAllEvents() {
  // Walks a copy, since RemoveEvent takes entries out of the map.
  const auto all = listenTo_;
  for (const auto& [name, reaction] : all) RemoveEvent(name);
}

void LevelEvents::SentEvent(std::string_view name) {
  // The frames that a restore passes through sent their events before the garden was saved.
  if (!scene_.listenToEvents || settings().loadingGame) return;
  trace("sent Event: " + std::string(name));
  if (const auto found = listenTo_.find(name); found != listenTo_.end()) found->second->Run();
}

}  // namespace game
