#include "game/miscLogic/level_transition.h"

#include "game/controllers/level_controller.h"

namespace game {

void LevelTransition::Start() {
  CustomFunctions::Start();
  AddExecuteCallback([] { LevelController::me->NextLevel(); });
}

}  // namespace game
