/*
 * While garden 5 is in play, each filtered clip that joins the content holder has its bitmap
 * caching switched off. The stage is listened to from that garden's createdLevel until
 * destroyedLevel.
 */
#include "game/tools/blur_handler.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/level_functions.h"
#include "game/tools/callback_event.h"

namespace game {
namespace {

constexpr int kBlurredGarden = 5;

// Filters are looked at as the object is added, so one that is set later goes unnoticed.
void UncacheIfFiltered(DisplayObject& object) {
  if (object.filters().empty() || !dynamic_cast<Clip*>(&object)) return;
  if (layers().contentHolder->Contains(object)) object.cacheAsBitmap = false;
}

}  // namespace

BlurHandler::BlurHandler() {
  listening_ += bus().createdLevel.Register([this] {
    const auto& scene = LevelController::me->currentLevel;
    if (!scene || scene->levelNum != kBlurredGarden) return;
    arrivals_ = theStage().objectAdded.Listen(UncacheIfFiltered);
  });
  listening_ += bus().destroyedLevel.Register([this] { arrivals_.Cancel(); });
}

}  // namespace game
