/*
 * Assembles the display layers into one tree and fits single layers to a rectangle.
 */
#include "game/controllers/graphics_controller.h"

#include "game/settings.h"

namespace game {

void GraphicsController::HangUnder(Container& main) {
  for (const auto& layer : {level, menu}) contentHolder->AddChild(layer);
  for (const auto& layer : {contentHolder, bars, fadePopup, popups, uiShowAll, effects}) {
    game->AddChild(layer);
  }
  for (const auto& layer : {game, ui, uiFill, uiShowAll2, uiTop, debug, fade}) main.AddChild(layer);
  // These two lie over other layers and must let the pointer through to what is below.
  effects->SetTakesPointer(false);
  fade->SetTakesPointer(false);
}

void PlaceOn(Container& layer, const Rect& fit) {
  layer.SetPosition(fit.topLeft());
  // A fit keeps the design area's proportions, so its width alone gives the scale for both
  // directions.
  layer.SetScale(fit.width / WIDTH);
}

}  // namespace game
