/*
 * Builds the mask and the two side frames once, then places or hides the sides each time a level
 * is created. Where they belong depends on the device and on whether the start screen is up.
 */
#include "game/shell/world_frame.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/display/clip.h"
#include "stage/display/shape.h"

namespace game {
namespace {

// Its art is one unit tall.
Ref<Clip> AddSide(double x, double scale_x) {
  const auto side = Make<Clip>("FrameMCSide");
  // A scale of -1 mirrors the art, so one symbol serves both edges.
  side->SetTransform({.x = x, .scaleX = scale_x, .scaleY = HEIGHT});
  side->SetTakesPointer(false);
  layers().contentHolder->AddChild(side);
  return side;
}

}  // namespace

WorldFrame::WorldFrame()
    : frameMCSideLeft(AddSide(0, 1)),
      frameMCSideRight(AddSide(WIDTH, -1)),
      listening_(bus().createdLevel.Register([this] { PlaceSides(); })) {
  const auto mask = Make<Shape>();
  mask->FillRect(rectGame, stage::kWhite);
  // On a touch device it pans and zooms with the world.
  (settings().MOBILE ? layers().contentHolder : layers().game)->AddChild(mask);
  layers().contentHolder->SetMask(mask);
}

void WorldFrame::PlaceSides() {
  // A chapter card leaves the sides as the last level had them.
  if (LevelController::me->IsChapterCardInPlay()) return;
  // On a touch device the start screen hides the sides; on desktop it moves them to the game
  // layer, and other levels move them back into the world.
  const bool on_start_screen = MenuController::me->IsActive();
  for (const auto& side : {frameMCSideLeft, frameMCSideRight}) {
    if (settings().MOBILE) {
      side->SetVisible(!on_start_screen);
    } else {
      (on_start_screen ? layers().game : layers().contentHolder)->AddChild(side);
    }
  }
}

}  // namespace game
