#pragma once

#include "stage/base/subscription.h"
#include "stage/display/container.h"

namespace stage {

class TextField;

// A small panel that shows the frame rate and the memory in use, for as long as it is on the stage.
class Monitor : public Container {
 public:
  explicit Monitor(Stage& stage);

 protected:
  void OnAddedToStage() override;
  void OnRemovedFromStage() override;

 private:
  void CountFrame();

  Ref<TextField> figures_;
  Subscription each_frame_;
  double counting_since_ = 0;
  int frames_ = 0;
};

}  // namespace stage
