#pragma once

#include <memory>

#include "game/controllers/camera/camera.h"
#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

class CameraInput;

// Owns the camera of a touch device and its input, and frames each new scene.
class ScreenController : public Singleton<ScreenController> {
 public:
  ScreenController();
  ~ScreenController();

  // Once the game has started up.
  void Init();

  Camera camera;

 private:
  void FrameNewScene();
  void CutToOpeningView();

  std::unique_ptr<CameraInput> input_;
  Subscriptions listening_;
};

inline Camera& camera() { return ScreenController::me->camera; }

}  // namespace game
