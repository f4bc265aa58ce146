#include "game/controllers/saving/recorder.h"

#include <algorithm>

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/level_functions.h"
#include "game/scene/scene_parts.h"
#include "game/scene/scene_timers.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"

namespace game {
namespace {

std::size_t PopupsOpenInPlay() {
  const LevelFunctions* const level = LevelController::me->currentLevel.get();
  return level ? level->parts().popups.Count() : 0;
}

}  // namespace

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
  // What a step's own code arms is armed by that step alone, whichever reaction has entered it,
  // and it belongs to the garden, whatever popup is open.
  listening_ += events.LevelSetStep.Register([this](int) {
    Run& present = Present();
    present.origin = {};
    present.ofPopup = false;
    present.popupsBefore = PopupsOpenInPlay();
  });
  listening_ += events.closedPopup.Register(
      [this](const Popup&, const LevelFunctions& scene) { ClosedPopup(scene); });
  listening_ += events.preCreatedLevel.Register([this] {
    runs_.clear();
    garden_ = {};
  });
  listening_ += events.destroyedLevel.Register([this] {
    records_.clear();
    runs_.clear();
    garden_ = {};
  });
}

void Recorder::Armed(const Ref<Registration>& registration) {
  const LevelFunctions& scene = registration->scene;
  if (!scene.IsInPlay()) return;
  // What a restore arms comes from a save, whatever popup its replay has open.
  const bool of_popup = !settings().loadingGame && ArmsForPopup(Present());
  Record record{registration, Present().origin, of_popup};
  record.origin.step = record.origin.step.value_or(scene.stepNum);
  if (registration->type == ReactionType::kOnSecondsPassed) record.timer = scene.GetLastTimer();
  records_.push_back(std::move(record));
}

Recorder::Run& Recorder::Present() { return runs_.empty() ? garden_ : runs_.back(); }

// A restore opens no popup again, so what was armed for one must not come back without it: what its
// opening, its buttons and their reactions armed while it was open. What the garden arms behind it,
// by a step or by a reaction of its own, is the garden's.
bool Recorder::ArmsForPopup(const Run& run) {
  const std::size_t open = PopupsOpenInPlay();
  return open > 0 && (run.ofPopup || open > run.popupsBefore);
}

// Its hotspot or clip lies on the popups' layer, or it was armed for a popup.
bool Recorder::IsOfPopup(const Ref<Registration>& registration) const {
  if (const Record* const record = RecordOf(registration); record && record->ofPopup) return true;
  const auto object = registration->mc.lock();
  return object && layers().popups->Contains(*object);
}

void Recorder::ClosedPopup(const LevelFunctions& scene) {
  if (!scene.IsInPlay()) return;
  // So that a popup opened later counts as opened by what is under way.
  const std::size_t open = PopupsOpenInPlay();
  garden_.popupsBefore = std::min(garden_.popupsBefore, open);
  for (Run& run : runs_) run.popupsBefore = std::min(run.popupsBefore, open);
}

const Recorder::Record* Recorder::RecordOf(const Ref<Registration>& registration) const {
  const auto record = std::ranges::find(records_, registration, &Record::registration);
  return record == records_.end() ? nullptr : &*record;
}

Recorder::Origin Recorder::OriginOf(const Ref<Registration>& registration) const {
  const Record* const record = RecordOf(registration);
  return record ? record->origin : Origin{};
}

void Recorder::BeginReplayedRun(const Ref<Registration>& registration) {
  BeginRun(registration, Present().origin);
}

void Recorder::BeginRun(const Ref<Registration>& registration, Origin origin) {
  // What runs within a run for a popup runs for it too.
  const bool of_popup = (!runs_.empty() && ArmsForPopup(runs_.back())) || IsOfPopup(registration);
  History& history = origin.history;
  const ReactionKey key{registration->type, registration->id};
  // Only a reaction that keeps arming itself gets this far, and one round of it is as good as many.
  if (history.size() >= kLongestHistory)
    history.erase(std::ranges::find(history, key), history.end());
  history.push_back(key);
  runs_.push_back({registration, std::move(origin), of_popup, PopupsOpenInPlay()});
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
  if (record.ofPopup) return false;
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
