#include "game/controllers/playback_controller.h"

#include <utility>

#include "game/controllers/level_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/level_functions.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/zeph_helper.h"
#include "stage/motion/timers.h"

namespace game {
namespace {

// Keeps the frame scripts of a probe's copy from reaching the scene.
class EventsMuted {
 public:
  EventsMuted() : was_listening_(scene_ && std::exchange(scene_->listenToEvents, false)) {}
  ~EventsMuted() {
    if (scene_) scene_->listenToEvents = was_listening_;
  }

 private:
  LevelFunctions* const scene_ = LevelFunctions::levelMe;
  const bool was_listening_;
};

// A new clip counts as playing until its first script has run, so only a probe can tell.
bool PlaysAtFirstCheck(const Clip& mc) {
  if (mc.currentFrame() != 1) return mc.isPlaying();
  const EventsMuted muted;
  return ZephHelper::IsMovieclipPlaying(mc);
}

bool IsSceneHeld() {
  const auto& scene = LevelController::me->currentLevel;
  if (scene && scene->pauseBehindPopup && scene->IsPopupOpen()) return true;
  return MenuButtons::me && MenuButtons::me->menuOpen;
}

void Step(Clip& mc, ClipValues& values) {
  if (mc.currentFrame() == mc.totalFrames()) {
    mc.PlayFrom(1);
  } else if (++values.curCount >= std::ceil(1 / values.framesPerTick)) {
    values.curCount = 0;
    mc.PlayFrom(mc.currentFrame() + 1);
  } else {
    mc.Play();
  }
}

}  // namespace

PlaybackController::PlaybackController(int framerate) : Singleton(this), framerate_(framerate) {
  if (!settings().CUSTOM_PLAYBACK) return;
  SetTickRate(framerate);
  listening_ += bus().createdLevel.Register([this](LevelFunctions& scene) {
    base_ = stage::RefTo(scene);
    Update();
  });
  listening_ += bus().preCreatedLevel.Register(
      [this](LevelFunctions& scene) { base_ = stage::RefTo(scene); });
  listening_ += bus().destroyedLevel.Register([this] {
    SetSpeedFactor(1);
    base_.reset();
    Clear();
  });
  listening_ += bus().ExecutedCallback.Register([this](LevelFunctions& context) {
    Update();
    if (Popup* const popup = context.GetTopPopup()) CheckMcs(*popup);
  });
}

PlaybackController::~PlaybackController() = default;

void PlaybackController::CheckMcs(Clip& mc, Scan scan) {
  if (!settings().CUSTOM_PLAYBACK) return;
  if (scan == Scan::kWithClip) CheckMcSingle(mc);
  for (const auto& child : mc.children()) {
    if (auto* const clip = dynamic_cast<Clip*>(child.get())) CheckMcs(*clip);
  }
}

// Every callback ends in a scan of the whole scene. Nearly all clips then stand still, the tracked
// ones too, and are passed over before their id is needed.
void PlaybackController::CheckMcSingle(Clip& mc) {
  // One that its parent's timeline holds on a frame moves with that parent.
  if (mc.totalFrames() == 1 || mc.heldByTimeline()) return;
  ClipValues& values = ValuesOf(mc);
  if (values.ignoreCustomPlayback) return;
  // One that is checked yet untouched was found to stop once its first script runs.
  if (values.checkedFirstTime && (!mc.isPlaying() || mc.untouched())) return;

  std::string id = GetUniqueMcID(mc);
  const Ref<Tracked> namesake = Find(id);
  if (const auto other = namesake ? namesake->clip.lock() : nullptr; other && other->onStage()) {
    // Already ours, and played again meanwhile: only the ticks may move it on.
    if (other.get() == &mc && &mc != stepping_) Hold(*namesake, mc);
    return;
  }
  if (!std::exchange(values.checkedFirstTime, true)) {
    values.curCount = 0;
    if (!PlaysAtFirstCheck(mc)) return;
  }
  if (namesake) Drop(*namesake);
  const bool in_popup = id.find("popup") != std::string::npos;
  Hold(*tracked_.emplace_back(
           std::make_shared<Tracked>(Tracked{std::move(id), stage::RefTo(mc), in_popup})),
       mc);
}

void PlaybackController::Update() {
  if (const Ref<Clip> base = base_.lock()) CheckMcs(*base);
}

void PlaybackController::Clear() {
  for (const auto& tracked : tracked_) tracked->dropped = true;
  tracked_.clear();
}

void PlaybackController::GotoAndPlay(Clip& mc, const FrameRef& frame) {
  mc.PlayFrom(frame.empty() ? FrameRef(mc.currentFrame()) : frame);
  CheckMcs(mc);
}

void PlaybackController::GotoAndStop(Clip& mc, const FrameRef& frame) {
  if (const Ref<Tracked> tracked = Find(GetUniqueMcID(mc))) Drop(*tracked);
  mc.StopAt(frame.empty() ? FrameRef(mc.currentFrame()) : frame);
  CheckMcs(mc, Scan::kOnlyBelow);
}

bool PlaybackController::IsPlaying(const Clip& mc) const {
  return settings().CUSTOM_PLAYBACK ? Find(GetUniqueMcID(mc)) != nullptr : mc.isPlaying();
}

void PlaybackController::SetFps(double fps) {
  framerate_ = static_cast<int>(fps);
  SetTickRate(fps);
}

void PlaybackController::SetSpeedFactor(int factor) {
  speed_factor_ = factor;
  SetTickRate(framerate_ * factor);
}

void PlaybackController::SetTickRate(double per_second) {
  if (!settings().CUSTOM_PLAYBACK || per_second == ticks_per_second_) return;
  ticks_per_second_ = per_second;
  timer_ = theStage().timers().Every(1000 / per_second, [this] { ProceedMCs(); });
}

std::string PlaybackController::GetUniqueMcID(const Clip& mc) const {
  const Ref<Clip> base = base_.lock();
  std::string id = mc.name();
  for (const Container* above = mc.parent(); above && above != base.get();
       above = above->parent()) {
    id.insert(0, above->name() + '_');
  }
  return id;
}

// Frame scripts add and drop clips meanwhile. Those they add wait for the next tick.
void PlaybackController::ProceedMCs() {
  for (const auto& tracked : std::vector(tracked_)) {
    if (tracked->dropped) continue;
    const Ref<Clip> mc = tracked->clip.lock();
    // Code that stopped it since the last tick has taken it back, as the scene's GotoAndStop does.
    if (mc && mc->stops() != tracked->ownStops && !mc->isPlaying()) {
      Drop(*tracked);
      continue;
    }
    if (mc && !tracked->inPopup && !ValuesOf(*mc).playBehindPopup && IsSceneHeld()) {
      // A script may have played it since its last step; held, it must not go on by itself.
      Hold(*tracked, *mc);
      continue;
    }
    if (mc && mc->onStage()) {
      Proceed(*tracked, *mc);
    } else {
      Drop(*tracked);
    }
  }
}

void PlaybackController::Proceed(Tracked& tracked, Clip& mc) {
  const Clip* const outer = std::exchange(stepping_, &mc);
  StepFor(tracked, mc);
  stepping_ = outer;
}

void PlaybackController::StepFor(Tracked& tracked, Clip& mc) {
  ClipValues& values = ValuesOf(mc);
  for (int step = 0; step < std::ceil(values.framesPerTick); ++step) {
    Step(mc, values);
    CheckMcs(mc, Scan::kOnlyBelow);
    if (!mc.isPlaying()) Drop(tracked);
    if (tracked.dropped) return;
    Hold(tracked, mc);
  }
}

Ref<PlaybackController::Tracked> PlaybackController::Find(const std::string& id) const {
  const auto found = std::ranges::find(tracked_, id, &Tracked::id);
  return found == tracked_.end() ? nullptr : *found;
}

void PlaybackController::Hold(Tracked& tracked, Clip& mc) {
  mc.Stop();
  tracked.ownStops = mc.stops();
}

void PlaybackController::Drop(Tracked& tracked) {
  tracked.dropped = true;
  std::erase_if(tracked_, [](const auto& entry) { return entry->dropped; });
}

}  // namespace game
