#pragma once

#include "game/types.h"

namespace game {

// The studio's logo on black, with its jingle. It covers the display while the game starts up.
class Splash {
 public:
  // `shown` runs once the logo has faded in.
  explicit Splash(Action shown);

  // Fades away, though not before it has had its time. `leaving` runs as the fade begins.
  void Leave(Action leaving);

 private:
  void Layout();
  void FadeIn(Action shown);
  void FadeOut();

  double start_time_;
  Ref<Container> holder_;
  Ref<Shape> backdrop_;
  Ref<Clip> logo_;
  Subscription each_frame_;
  Subscriptions fitting_;
};

}  // namespace game
