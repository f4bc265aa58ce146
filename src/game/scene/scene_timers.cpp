#include "game/scene/scene_timers.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "game/controllers/playback_controller.h"
#include "game/level_functions.h"
#include "game/main.h"
#include "game/settings.h"

namespace game {
namespace {

// So that a second is sixty frames, whatever the rounding of their sum.
constexpr double kSlackMilliseconds = 1e-6;

// The fewest digits that read back as the number, without an exponent.
std::string ShortestDecimal(double number) {
  char digits[400];
  const auto end = std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr;
  return {digits, end};
}

}  // namespace

Ref<SceneTimer> SceneTimers::OnSecondsPassed(double seconds, const Action& callback) {
  // Timers that a replay leaves unarmed count too, so that the others get the ids they had in play.
  const int count = scene_.OnSecondsPassedFiredThisEvent++;
  const std::string id = std::to_string(count) + "#" + ShortestDecimal(seconds);
  Ref<Entry> timer;
  registrar_.EmbedCallback(
      {scene_, ReactionType::kOnSecondsPassed, id, kOnce}, callback,
      [&](const Ref<Reaction>& reaction) {
        timer = Append(seconds);
        timer->reaction = reaction;
      },
      [this](Reaction& fired) {
        const auto found = std::ranges::find(timers_, &fired,
                                             [](const auto& each) { return each->reaction.get(); });
        if (found != timers_.end()) RemoveTimerObj(found->get());
      });
  return timer;
}

Ref<SceneTimer> SceneTimers::AddTimer(double seconds, Action action) {
  const Ref<Entry> timer = Append(seconds);
  timer->action = std::move(action);
  return timer;
}

Ref<SceneTimers::Entry> SceneTimers::Append(double seconds) {
  const SceneTimer timer{theStage().Milliseconds(), seconds * 1000, scene_.IsPopupOpen()};
  return timers_.emplace_back(std::make_shared<Entry>(Entry{timer}));
}

Ref<SceneTimer> SceneTimers::GetLastTimer() const {
  return timers_.empty() ? nullptr : timers_.back();
}

void SceneTimers::RemoveTimer(int i) {
  const int count = static_cast<int>(timers_.size());
  if (i == -1) i = count - 1;
  if (i >= 0 && i < count) RemoveTimerObj(timers_[i].get());
}

void SceneTimers::RemoveTimerObj(const SceneTimer* timer) {
  const auto found = std::ranges::find_if(timers_, [&](auto& each) { return each.get() == timer; });
  if (found == timers_.end()) return;
  const Ref<Entry> entry = *found;
  if (entry->reaction && !registrar_.MayRemove(*entry->reaction)) return;
  timers_.erase(found);
  // The script may still hold the timer, but nothing of what it would have run.
  entry->action = nullptr;
  if (const auto reaction = std::exchange(entry->reaction, nullptr)) reaction->AnnounceRemoval();
}

void SceneTimers::RemoveTimers() {
  for (const Ref<Entry>& timer : std::vector(timers_)) RemoveTimerObj(timer.get());
}

void SceneTimers::UpdateTimers() {
  // Newest first. Timers armed meanwhile wait for the next update; removed ones have nothing to
  // run.
  for (const Ref<Entry>& timer : std::vector(timers_.rbegin(), timers_.rend())) {
    // An error in one timer goes to the error report, and keeps neither the others nor the rest
    // of the frame from running.
    if (Advance(*timer)) theStage().Dispatch([&] { Fire(*timer); });
  }
}

bool SceneTimers::Advance(SceneTimer& timer) const {
  const double frame_time = Main::me->deltaTime;
  if (scene_.IsPopupOpen() && !timer.activeInPopup) {
    timer.end += frame_time;
    return false;
  }
  if (settings().CUSTOM_PLAYBACK) {
    timer.end -= frame_time * std::max(PlaybackController::me->GetSpeedFactor() - 1, 0);
  }
  return theStage().Milliseconds() - timer.start + kSlackMilliseconds >= timer.end;
}

void SceneTimers::Fire(Entry& timer) {
  // Nothing may run now, so the timer waits until something may, instead of being spent.
  if (scene_.preventExecuteCallback) return;
  if (timer.reaction) {
    timer.reaction->Run();
  } else if (const Action action = timer.action) {
    RemoveTimerObj(&timer);
    ExecuteCallback(scene_, action);
  }
}

}  // namespace game
