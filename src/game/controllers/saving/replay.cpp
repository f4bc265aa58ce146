#include "game/controllers/saving/replay.h"

#include <algorithm>

#include "game/controllers/saving/clip_state.h"
#include "game/controllers/saving/recorder.h"
#include "game/controllers/saving/scene_fields.h"
#include "game/scene/scene_parts.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"

namespace game {

Replay::Replay(LevelFunctions& scene, const LevelSave& save, Recorder& recorder)
    : scene_(scene),
      save_(save),
      recorder_(recorder),
      plan_(save),
      steps_held_(settings().preventNextStepHack, true) {
  scene_.parts().registrar.SetReplayHook(this);
  listening_ += bus().PreSetCallbackForEvent.Register([this](const Ref<Registration>& wait) {
    if (&wait->scene == &scene_) MoveToSavedStart(*wait);
  });
  listening_ += bus().SetCallbackForEvent.Register([this](const Ref<Registration>& armed) {
    if (&armed->scene == &scene_ && armed->type == ReactionType::kOnSecondsPassed) {
      ResumeTimer(*armed);
    }
  });
}

Replay::~Replay() { scene_.parts().registrar.SetReplayHook(nullptr); }

std::string Replay::Run() {
  RunThroughSteps(0);
  // Every step arms something, so the garden has no such step as one that offered nothing.
  if (scene_.stepNum != save_.step() || highest_step_met_ != save_.step()) {
    throw Error("the garden cannot stand at step " + std::to_string(save_.step()));
  }
  if (const auto first = plan_.FirstUnresolvedStep()) {
    trace("CALLBACKS UNRESOLVED!");
    // What a script arms may depend on its fields.
    AssignFields(scene_, save_.fields);
    RunThroughSteps(*first);
  }
  return plan_.DescribeLeftovers();
}

void Replay::RunThroughSteps(int first) {
  ++run_;
  int step = first;
  if (step == 0) {
    RunStart();
    step = scene_.stepNum + 1;
  }
  for (; step <= save_.step(); ++step) RunStep(step);
}

void Replay::RunStart() {
  {
    // A garden's Start may go on to its first step by itself.
    const ScopedValue steps_free(settings().preventNextStepHack, false);
    scene_.Start();
  }
  scene_.parts().popups.CloseAllAtOnce();
}

void Replay::RunStep(int step) {
  TryTwice([&] {
    scene_.stepNum = step;
    scene_.SetStep(step);
  });
  scene_.parts().popups.CloseAllAtOnce();
}

// The script may need a child that only the saved frame of some clip shows.
void Replay::TryTwice(const Action& action) {
  try {
    action();
  } catch (const std::exception&) {
    trace("CRASHED ON SETSTEP LOAD");
    RestoreClips(scene_, save_.movieclips);
    action();
  }
}

ReplayPlan::Node* Replay::Parent() { return running_ ? running_ : plan_.Step(scene_.stepNum); }

ReplayPlan::Node* Replay::NodeOf(const Registration& registration) {
  ReplayPlan::Node* const parent = Parent();
  return parent ? parent->Find({registration.type, registration.id}) : nullptr;
}

Replay::Answer Replay::CatchEventCallback(const Registration& registration) {
  highest_step_met_ = std::max(highest_step_met_, scene_.stepNum);
  ReplayPlan::Node* const node = NodeOf(registration);
  if (!node) return {};

  // Where the same code arms a hotspot or an event twice, it was the later that stayed.
  const bool replaces = node->armedInRun == run_ && (registration.type == ReactionType::kOnClick ||
                                                     registration.type == ReactionType::kOnEvent);
  const Answer answer{.arm = node->saved && (node->armedInRun == 0 || replaces),
                      .runNow = node->calledInRun != run_ && node->HasUnresolvedChild()};
  if (answer.arm) node->armedInRun = run_;
  if (answer.runNow) node->calledInRun = run_;
  return answer;
}

void Replay::RunNow(const Ref<Registration>& registration, const Action& callback) {
  const ScopedValue running(running_, NodeOf(*registration));
  const ScopedValue steps_held(settings().preventNextStepHack, true);
  recorder_.BeginReplayedRun(registration);
  try {
    TryTwice([&] {
      const ScopedValue timer_count(scene_.OnSecondsPassedFiredThisEvent, 0);
      if (callback) callback();
    });
  } catch (...) {
    recorder_.EndRun(registration);
    throw;
  }
  recorder_.EndRun(registration);
}

// A wait for the animation that plays from where its clip stands is known by that frame.
void Replay::MoveToSavedStart(const Registration& wait) {
  ReplayPlan::Node* const parent = Parent();
  if (!parent || !StartFrameIn(wait.id) || NodeOf(wait)) return;
  const auto clip = std::static_pointer_cast<Clip>(wait.mc.lock());
  if (const auto frame = parent->StartFrameOfWaitOn(clip->name())) {
    if (*frame < 1) throw Error(clip->name() + " has no frame " + std::to_string(*frame));
    // A clip drawn shorter since the save: the wait is made where the clip stands, and the saved
    // one is left over.
    if (*frame > clip->totalFrames()) {
      return trace("CLIP " + clip->name() + " HAS NO FRAME " + std::to_string(*frame));
    }
    clip->PlayFrom(*frame);
  }
}

void Replay::ResumeTimer(const Registration& timer) {
  SceneTimer& armed = *scene_.GetLastTimer();
  armed.start -= NodeOf(timer)->saved->timerPosition;
  // It is the garden's, so the popups that the player opens after the restore hold it.
  armed.activeInPopup = false;
}

}  // namespace game
