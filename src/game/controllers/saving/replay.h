#pragma once

#include <string>
#include <vector>

#include "game/controllers/saving/replay_plan.h"
#include "game/scene/registrar.h"
#include "game/scene/scoped_value.h"

namespace game {

class Recorder;

// Brings back a saved garden's reactions, which are closures and cannot be stored, by running its
// script again up to the saved step. Of all that the script arms on the way, only what was armed at
// the save is armed; a reaction that had armed something of that is run at once instead. What else
// the script does meanwhile does not matter: clips and fields are set from the save afterwards.
class Replay final : private ReplayHook {
 public:
  Replay(LevelFunctions& scene, const LevelSave& save, Recorder& recorder);
  ~Replay();

  // Returns the saved reactions that the script never offered: see ReplayPlan::DescribeLeftovers.
  std::string Run();

 private:
  void RunThroughSteps(int first);
  void RunStart();
  void RunStep(int step);
  void TryTwice(const Action& action);

  Answer CatchEventCallback(const Registration& registration) override;
  void RunNow(const Ref<Registration>& registration, const Action& callback) override;
  void MoveToSavedStart(const Registration& wait);
  void ResumeTimer(const Registration& timer);

  // Of the reaction that is being run, or else of the step.
  ReplayPlan::Node* Parent();
  ReplayPlan::Node* NodeOf(const Registration& registration);

  LevelFunctions& scene_;
  const LevelSave& save_;
  Recorder& recorder_;
  ReplayPlan plan_;
  ReplayPlan::Node* running_ = nullptr;
  int run_ = 0;
  int highest_step_met_ = 0;
  ScopedValue<bool> steps_held_;
  Subscriptions listening_;
};

}  // namespace game
