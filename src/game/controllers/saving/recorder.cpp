#include "game/controllers/saving/recorder.h"

#include <algorithm>

#include "game/level_functions.h"
#include "game/scene/scene_timers.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"

namespace game {

Recorder::Recorder() {
  using Notice = const Ref<Registration>&;
  CallbackEvent& events = bus();
  listening_ += events.SetCallbackForEvent.Register([this](Notice armed) { Armed(armed); });
  listening_ += events.PreExecuteCallbackForEvent.Register(
      [this](Notice running) { BeginRun(running, OriginOf(running)); });
  listening_ += events.ExecutedCallbackForEvent.Register([this](Notice run) { EndRun(run); });
  listening_ += events.RemovedCallbackForEvent.Register([this](Notice removed) {
    std::erase_if(records_, [&](const Record& record) { return record.registration == removed; });
  });
  // What a step's own code arms is armed by that step alone, whichever reaction has entered it.
  listening_ += events.LevelSetStep.Register([this] {
    if (!runs_.empty()) runs_.back().origin = {};
  });
  listening_ += events.preCreatedLevel.Register([this] { runs_.clear(); });
  listening_ += events.destroyedLevel.Register([this] {
    records_.clear();
    runs_.clear();
  });
}

void Recorder::Armed(const Ref<Registration>& registration) {
  const LevelFunctions& scene = registration->scene;
  if (!scene.IsInPlay()) return;
  // What a restore arms comes from a save, whatever popup its replay has open.
  Record record{registration, PresentOrigin(), scene.IsPopupOpen() && !settings().loadingGame};
  record.origin.step = record.origin.step.value_or(scene.stepNum);
  if (registration->type == ReactionType::kOnSecondsPassed) record.timer = scene.GetLastTimer();
  records_.push_back(std::move(record));
}

Recorder::Origin Recorder::PresentOrigin() const {
  return runs_.empty() ? Origin{} : runs_.back().origin;
}

Recorder::Origin Recorder::OriginOf(const Ref<Registration>& registration) const {
  const auto record = std::ranges::find(records_, registration, &Record::registration);
  return record == records_.end() ? Origin{} : record->origin;
}

void Recorder::BeginReplayedRun(const Ref<Registration>& registration) {
  BeginRun(registration, PresentOrigin());
}

void Recorder::BeginRun(const Ref<Registration>& registration, Origin origin) {
  History& history = origin.history;
  const ReactionKey key{registration->type, registration->id};
  // Only a reaction that keeps arming itself gets this far, and one round of it is as good as many.
  if (history.size() >= kLongestHistory)
    history.erase(std::ranges::find(history, key), history.end());
  history.push_back(key);
  runs_.push_back({registration, std::move(origin)});
}

// Runs within it that an error has cut short end with it.
void Recorder::EndRun(const Ref<Registration>& registration) {
  const auto run =
      std::ranges::find(runs_.rbegin(), runs_.rend(), registration, &Run::registration);
  if (run != runs_.rend()) runs_.erase(std::prev(run.base()), runs_.end());
}

bool Recorder::IsSaved(const Record& record) {
  const Registration& registration = *record.registration;
  if (registration.type == ReactionType::kOnDragTo) return true;
  if (record.behindPopup) return false;
  if (registration.type == ReactionType::kOnEvent || record.timer) return true;
  const auto object = registration.mc.lock();
  return object && object->parent() && registration.scene.Contains(*object->parent());
}

std::vector<SavedCallbackData> Recorder::ArmedReactions() const {
  std::vector<SavedCallbackData> saved;
  for (const Record& record : records_) {
    if (!IsSaved(record)) continue;
    const Registration& registration = *record.registration;
    saved.push_back(
        {.step = *record.origin.step,
         .key = {registration.type, registration.id},
         .permanent = registration.repeat == kPermanent,
         .timerPosition = record.timer ? theStage().Milliseconds() - record.timer->start : 0,
         .history = record.origin.history});
  }
  return saved;
}

}  // namespace game
