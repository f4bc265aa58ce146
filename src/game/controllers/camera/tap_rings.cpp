/*
 * Draws a ring that grows and fades where a tap lands, and keeps a weak reference to the newest.
 * CameraInput asks for the hollow ones; a clickedSomething event removes the last ring and may
 * draw a solid one at the pointer, and an opening popup only removes it.
 */
#include "game/controllers/camera/tap_rings.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/main.h"
#include "game/tools/callback_event.h"
#include "stage/display/shape.h"
#include "stage/input/pointer.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kRadiusPixels = 55;
constexpr double kHoleShare = 0.85;
constexpr double kSolidSeconds = 0.6;
constexpr double kHollowSeconds = 0.4;

}  // namespace

TapRings::TapRings() {
  listening_ += bus().openedPopup.Register([this] { RemoveLastRing(); });
  listening_ += bus().clickedSomething.Register([this] { AnswerHotspot(); });
}

void TapRings::CreateRing(Point on_screen, Style style) {
  if (!Main::me->canPanAndZoom || LevelFunctions::cinematicBarsPresent) return;
  if (MenuContent::me->isOpen || MenuButtons::me->IsPositionOnMe(on_screen)) return;

  Container& effects = *layers().effects;
  const bool solid = style == Style::kSolid;
  // Undoes the layer's scale: at 0.5 the radius is 110 units, which show as 55 pixels.
  const double radius = kRadiusPixels / effects.scaleX();
  const auto ring = Make<Shape>();
  // The last argument is the radius of the hole: 0 fills the disc, while 0.85 of 55 pixels leaves
  // a rim of 8.25.
  ring->FillCircle({}, radius, stage::kWhite, solid ? 0 : kHoleShare * radius);
  ring->SetPosition(effects.GlobalToLocal(on_screen));
  ring->SetScale(0);
  effects.AddChild(ring);
  tweens().To(*ring, solid ? kSolidSeconds : kHollowSeconds, {.scale = 1, .alpha = 0},
              {.onComplete = [&faded = *ring] { faded.RemoveFromParent(); }});
  lastRing = ring;
}

void TapRings::AnswerHotspot() {
  if (MenuButtons::me->menuOpen) return;
  RemoveLastRing();
  const auto& scene = LevelController::me->currentLevel;
  if (!scene || !scene->IsPopupOpen()) CreateRing(theStage().pointer().position(), Style::kSolid);
}

void TapRings::RemoveLastRing() {
  if (const auto ring = lastRing.lock()) ring->RemoveFromParent();
}

}  // namespace game
