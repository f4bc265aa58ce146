// The life cycle of a scene, and its steps.

#include "game/level_functions.h"

#include <utility>

#include "game/controllers/debug_controller.h"
#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/playback_controller.h"
#include "game/elements/fader.h"
#include "game/main.h"
#include "game/scene/scene_parts.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kKarvelFramerate = 30;

// Null when DEBUG is off, so callers test the result before they use it.
DebugController* DebugOverlay() { return settings().DEBUG ? DebugController::me : nullptr; }

}  // namespace

LevelFunctions::LevelFunctions() : Clip(theStage()), parts_(std::make_unique<SceneParts>(*this)) {}

LevelFunctions::LevelFunctions(std::string_view symbol)
    : Clip(theStage(), symbol), parts_(std::make_unique<SceneParts>(*this)) {}

LevelFunctions::~LevelFunctions() {
  // Another scene may have taken over levelMe by now, and its pointer must survive the end of this
  // one.
  if (levelMe == this) levelMe = nullptr;
}

double LevelFunctions::DefaultButtonOffset() { return settings().MOBILE ? 0.23 : 0.1; }

Bubbles& LevelFunctions::bubbles() const { return parts_->bubbles; }

bool LevelFunctions::IsInPlay() const { return LevelController::me->currentLevel.get() == this; }

void LevelFunctions::OnAddedToStage() {
  // Sets joined_ and looks at its old value, so a scene that is added a second time is not started
  // again. Remove leaves the flag set.
  if (std::exchange(joined_, true)) return;
  SetName("level" + std::to_string(levelNum));
  // A restore is about to begin, and will run Start itself.
  if (settings().preventNextStepHack) return Enter();
  Start();
}

void LevelFunctions::OnRemovedFromStage() { Remove(); }

void LevelFunctions::Start() {
  if (LevelController::me->currentLevelType == kKarvel) {
    PlaybackController::me->SetFps(kKarvelFramerate);
  }
  Enter();
  d("START");
  // Calls SetStep directly, as GotoStep would drop the request while preventNextStepHack is set.
  SetStep(0);
}

void LevelFunctions::Enter() {
  parts_->clicks.HideHotspots();
  if (settings().CUSTOM_PLAYBACK) PlaybackController::me->CheckMcs(*this);
  // Only the scene in levelMe goes on to show and hide the effects layer with the menu.
  if (levelMe != this) return;
  menu_toggles_ = bus().MenuToggled.Register(
      [](bool start_screen_shown) { layers().effects->SetVisible(!start_screen_shown); });
}

void LevelFunctions::Update() {
  // Timers go before the queue, so a callback they put there can still run in this update. The
  // frame count goes up last, and callbacks see the old one.
  parts_->timers.UpdateTimers();
  ExecuteQueuedCallbacks();
  ++frame;
}

void LevelFunctions::CompletedLevel() {
  // Only a damaged slot leads a replay here.
  if (settings().loadingGame) return;
  d("REACHED END");
  LevelController& levels = *LevelController::me;
  // Sent before any transition, while the controller still holds the number and type of the level
  // just finished.
  bus().CompletedLevel.Execute(levels.currentLevelInt, levels.currentLevelType);
  // With twelve levels in levelOrder, 12 ends the game and 11 leads to the next level.
  if (levels.currentLevelInt >= std::ssize(levels.levelOrder)) {
    Main::me->CompletedGame();
  } else if (Fader::me->IsInTransition()) {
    // A fade is already under way, so the level changes without starting a second one.
    levels.NextLevelTransition();
  } else {
    Fader::me->Transition([] { LevelController::me->NextLevelTransition(); });
  }
}

// Clears what would outlast the scene in shared places, such as music, tweens, popups and the
// effects layer, and turns clicks back on for whatever comes next.
void LevelFunctions::Remove() {
  Main::me->SetListenToClick(true);
  tweens().KillOf(*this);
  StopMusic();
  RemoveAllClicksOnMC();
  RemoveTimers();
  UnlockInteraction();
  parts_->popups.CloseAllAtOnce();
  // A queued callback may have removed the scene: those behind it must not act on the next one.
  ClearCallbacks();
  menu_toggles_.Cancel();
  layers().effects->RemoveChildren();
}

// The keys are strings of their own: renaming a member leaves its key as it was. Three of the
// values belong to the clip and are reached through ValuesOf.
void LevelFunctions::ListSavedFields(SavedFields& field) {
  ClipValues& values = ValuesOf(*this);
  field("listenToEvents", listenToEvents);
  field("shinesEnabled", shinesEnabled);
  field("levelNum", levelNum);
  field("stepNum", stepNum);
  field("checkedFirstTime", values.checkedFirstTime);
  field("ignoreCustomPlayback", values.ignoreCustomPlayback);
  field("clicksOnNonHintTarget", clicksOnNonHintTarget);
  field("OnSecondsPassedFiredThisEvent", OnSecondsPassedFiredThisEvent);
  field("scaleOffsetButtonDef", scaleOffsetButtonDef);
  field("preventExecuteCallback", preventExecuteCallback);
  field("frame", frame);
  field("savePosition", values.savePosition);
  field("pauseBehindPopup", pauseBehindPopup);
  field("isMenu", isMenu);
  field("scaleOffsetButton", scaleOffsetButton);
}

void LevelFunctions::SetStep(int number) {
  // Stored before the events go out, so that listeners who read stepNum find the new step.
  stepNum = number;
  OnSecondsPassedFiredThisEvent = 0;
  // A scene other than the current level sends just the general SetStep event.
  if (IsInPlay()) bus().LevelSetStep.Execute(number);
  bus().SetStep.Execute(number);
  if (auto* const overlay = DebugOverlay()) overlay->SetTextStep(std::to_string(number));
}

void LevelFunctions::GotoStep(int number) {
  // A request made while the flag is set is dropped, not kept for later.
  if (!settings().preventNextStepHack) SetStep(number);
}

// Counts from the step at the moment of the call, so calling it twice in step 2 ends in step 4.
void LevelFunctions::GotoNextStepNum() { GotoStep(stepNum + 1); }

void LevelFunctions::ProceedAfterPlaying(std::string_view animation, Clip& mc) {
  // Without a label the clip plays on from where it stands.
  if (animation.empty()) {
    mc.Play();
  } else {
    mc.PlayFrom(animation);
  }
  OnReachedEndOfAnimation(mc, [this] { GotoNextStepNum(); });
}

void LevelFunctions::d(std::string_view text) {
  if (auto* const overlay = DebugOverlay()) overlay->SetTextDescription(text);
}

}  // namespace game
