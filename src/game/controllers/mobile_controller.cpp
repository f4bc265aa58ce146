#include "game/controllers/mobile_controller.h"

#include "game/controllers/graphics_controller.h"
#include "game/settings.h"
#include "game/tools/helper.h"
#include "game/tools/save_loader.h"

namespace game {

MobileController::MobileController() : Singleton(this) {
  const Rect device = settings().rectDevice;
  const Rect fit = Helper::FitRect(rectGame, device, Helper::Fit::kShowAll);
  for (const auto& layer : {layers().popups, layers().debug, layers().uiFill, layers().uiShowAll2}) {
    PlaceOn(*layer, fit);
  }
  layers().uiShowAll->SetScale(fit.width / WIDTH);
  layers().bars->SetScale(device.width / WIDTH, device.height / HEIGHT);
}

void MobileController::Init() {
  if (settings().DEBUG || !SaveLoader::me->GetFlag("debug")) return;
  settings().DEBUG = true;
  debug_ = std::make_unique<DebugController>();
}

}  // namespace game
