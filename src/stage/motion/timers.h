#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "stage/base/fitted.h"
#include "stage/base/subscription.h"

namespace stage {

class Stage;

// Runs actions between display frames, in the order in which they fall due.
class Timers {
 public:
  explicit Timers(Stage& stage) : stage_(stage) {}

  Subscription After(double milliseconds, Action action);
  // Keeps its average rate, also with several runs to a frame, but does not make up for a stall.
  // To change the rate, replace the subscription.
  Subscription Every(double milliseconds, Action action);

  void RunDue();

 private:
  struct Timer : Subscription::Slot {
    double due = 0;
    std::optional<double> period;
    Action action;
  };

  Subscription Add(double delay, std::optional<double> period, Action action);

  Stage& stage_;
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace stage
