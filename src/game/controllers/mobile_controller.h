#pragma once

#include "game/controllers/camera/director.h"
#include "game/controllers/camera/requests.h"
#include "game/controllers/debug/debug_switch.h"
#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

// Adapts the game to a touch device: it places the layers that the camera does not move, enlarges
// small popups, picks the touch wording of texts, and lets the story steer the camera.
class MobileController : public Singleton<MobileController> {
 public:
  MobileController();

  // Once the game has started up.
  void Init() { debug_switch_.Init(); }

 private:
  Director director_;
  Requests requests_;
  DebugSwitch debug_switch_;
  Subscriptions listening_;
};

}  // namespace game
