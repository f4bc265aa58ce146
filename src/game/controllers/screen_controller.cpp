#include "game/controllers/screen_controller.h"

#include "game/controllers/graphics_controller.h"
#include "game/settings.h"
#include "game/tools/helper.h"

namespace game {

ScreenController::ScreenController() : Singleton(this) {
  settings().scaledGameRect =
      Helper::FitRect(rectGame, settings().rectDevice, Helper::Fit::kNoBorder);
  PlaceOn(*layers().contentHolder, settings().scaledGameRect);
}

}  // namespace game
