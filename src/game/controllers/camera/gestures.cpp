#include "game/controllers/camera/gestures.h"

#include <algorithm>

#include "game/controllers/camera/cat_finder.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/main.h"
#include "game/tools/callback_event.h"

namespace game {
namespace {

constexpr double kFirstTapRampSeconds = 1.4;
constexpr double kPinchReturnSeconds = 1.6;
constexpr double kWheelReturnSeconds = 1;
constexpr double kScalePerWheelLine = 0.05;

// Null on the start screen and on a chapter card.
LevelFunctions* GardenInView() {
  if (MenuController::me->IsActive() || LevelController::me->IsChapterCardInPlay()) return nullptr;
  return LevelController::me->currentLevel.get();
}

}  // namespace

// An eased move that completes behind the open menu frees the camera, so the menu is asked too.
bool Gestures::doGestures() const {
  const LevelFunctions* const garden = GardenInView();
  return camera_.IsFree() && garden && !garden->IsPopupOpen() && !MenuButtons::me->menuOpen;
}

// Without zoom, as while an item is to be dragged, there would be no way back to the whole view.
bool Gestures::AwaitsFirstTap() const {
  return camera_.firstTap && camera_.canZoom && GardenInView();
}

bool Gestures::Press() {
  if (AwaitsFirstTap()) {
    if (camera_.IsInEasedMove()) return false;
    ZoomInOnFirstTap();
  }
  camera_.firstTap = false;
  return true;
}

void Gestures::ZoomInOnFirstTap() {
  const Viewport& viewport = camera_.viewport;
  const auto cat = camera_.firstTapFromZoom ? std::nullopt : FindCatPosition(*GardenInView());
  Main::me->canPanAndZoom = true;
  camera_.RampEase(kFirstTapRampSeconds);
  camera_.target = viewport.forceBounds(viewport.showAllMat.ScaledAbout(
      cat.value_or(viewport.screen.center()), viewport.firstTapScale));
}

void Gestures::Begin(const Update& update) {
  pinch_began_zoomed_out_ = camera_.canZoom && doGestures() && update.scale != 1 &&
                            camera_.content().scale < camera_.viewport.firstTapScale;
  Change(update);
}

void Gestures::Change(const Update& update) {
  if (!doGestures() || camera_.viewport.IsBordered(camera_.target.scale)) return;
  did_pan_or_zoom_ = true;
  if (MenuButtons::me->IsPositionOnMe(update.location)) return;

  const Point offset = camera_.IsRamping() ? Point{} : update.offset;
  if (offset != Point{}) Pan(offset);
  if (camera_.canZoom && update.scale != 1) Pinch(update.location + offset, update.scale);
}

void Gestures::Pan(Point offset) {
  camera_.target.position = camera_.target.position + offset;
  click_pause_.Begin();
}

void Gestures::Pinch(Point pivot, double spread) {
  const Viewport& viewport = camera_.viewport;
  const double before = camera_.target.scale;
  const double wanted = std::clamp(before * spread, viewport.minScale, viewport.maxScale);
  if (!camera_.IsRamping()) camera_.target = camera_.target.ScaledAbout(pivot, wanted);
  camera_.firstTapFromZoom = false;
  click_pause_.Begin();
  bus().zoomed.Execute(wanted / before);

  if (spread > 1) pinch_began_zoomed_out_ = false;
  if (pinch_began_zoomed_out_ && IsNearlyZoomedOut()) ReturnToShowAll(kPinchReturnSeconds);
}

void Gestures::Release(int fingers_left) {
  pinch_began_zoomed_out_ = false;
  if (fingers_left > 0) return;
  did_pan_or_zoom_ = false;
  click_pause_.EndSoon();
}

void Gestures::Wheel(Point at, double lines) {
  if (!camera_.canZoom) return;
  const Viewport& viewport = camera_.viewport;
  const double before = camera_.target.scale;
  const double wanted =
      std::clamp(before + lines * kScalePerWheelLine, viewport.minScale, viewport.maxScale);
  camera_.target = viewport.forceBounds(camera_.target.ScaledAbout(at, wanted));

  // Only the first tap opens the camera: before it the wheel moves the target alone.
  if (lines < 0 && IsNearlyZoomedOut()) ReturnToShowAll(kWheelReturnSeconds);
  bus().zoomed.Execute(wanted / before);
}

bool Gestures::IsNearlyZoomedOut() const {
  return std::max(camera_.target.scale, camera_.content().scale) < camera_.viewport.firstTapScale;
}

void Gestures::ReturnToShowAll(double seconds) {
  // Each notch of a spinning wheel would start the move again from a standstill.
  if (camera_.firstTap && camera_.IsInEasedMove()) return;
  camera_.EaseScaleTo(camera_.viewport.showAllScale, seconds);
  camera_.firstTap = camera_.firstTapFromZoom = true;
}

}  // namespace game
