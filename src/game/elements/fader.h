#pragma once

#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

// The overlay that covers the screen between scenes. A fade ends the one before it where it stands,
// and that one's callback never runs.
class Fader : public Singleton<Fader> {
 public:
  explicit Fader(Color color = stage::kWhite);

  void FadeTo(double alpha, double time = 0.3, Action callback = {});
  void FadeUp(Action callback = {}, double time = 0.6);
  void FadeDown(Action callback = {}, double time = 2.8);
  // Fades up, runs the callback and fades down.
  void Transition(Action callback = {}, double fadeUpT = 0.3);

  bool IsInTransition() const { return transitioning_; }
  double targetAlpha() const { return target_alpha_; }

 private:
  void CoverDevice();

  Ref<Shape> overlay_;
  bool transitioning_ = false;
  double target_alpha_ = 0;
  Subscription listening_;
};

}  // namespace game
