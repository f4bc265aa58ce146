#pragma once

#include "game/scene/checks.h"
#include "game/types.h"
#include "stage/display/clip.h"

namespace game {

class LevelFunctions;

// The invisible top child of a clip button, which makes the button swell and shrink under the
// pointer while it keeps its own size on the screen.
class ButtonFeedback : public Clip {
 public:
  // Takes the place of any feedback that the button has.
  static void AddTo(Clip& button, const LevelFunctions& scene, ActiveCheck isActiveCheck);
  static bool IsOn(const Clip& button);

  ButtonFeedback(stage::Stage& stage, Clip& button, const LevelFunctions& scene,
                 ActiveCheck isActiveCheck);

 private:
  void Listen();
  void CoverButton();
  void Press();
  void Release();
  void Enter();
  void Leave();
  void ScaleTo(double scale);

  Clip& button_;  // the parent
  std::weak_ptr<const void> scene_alive_;
  ActiveCheck is_active_;
  Ref<Shape> area_;
  double base_scale_;
  double hover_scale_;
  double press_scale_;
  bool pressed_ = false;
  bool hovering_ = false;
  Subscriptions listening_;
  Subscription release_;  // only while pressed
};

}  // namespace game
