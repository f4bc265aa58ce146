#pragma once

#include "game/types.h"

namespace game {

// Flakes that drift down over a scene, fade where they land and start again from the top.
class Snowfall {
 public:
  explicit Snowfall(Clip& scene) : scene_(scene) {}

  // Adds to those that fall already.
  void Start(int count);
  void Stop();
  void Update();

 private:
  Clip& scene_;
  Ref<Clip> flakes_;  // made by the first start
};

}  // namespace game
