/*
 * Turns touches, and off mobile the mouse and the wheel, into calls on Gestures, which moves the
 * camera. Press and release keep touchHolder, the map of the fingers that count, while the
 * recogniser reports pans and pinches straight to Gestures. A release that was a plain tap is
 * announced on the bus and asks for a ring.
 */
#include "game/controllers/camera/camera_input.h"

#include <limits>

#include "game/controllers/debug/touch_shortcuts.h"
#include "game/controllers/level_controller.h"
#include "game/elements/menu_content.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"

namespace game {
namespace {

constexpr int kMouseId = std::numeric_limits<int>::min();

}  // namespace

CameraInput::CameraInput(Camera& camera) : gestures_(camera), recogniser_(theStage()) {
  using Update = Gestures::Update;
  listening_ += recogniser_.began.Listen([this](const Update& step) { gestures_.Begin(step); });
  listening_ += recogniser_.changed.Listen([this](const Update& step) { gestures_.Change(step); });
  listening_ += theStage().touch.Listen([this](const platform::TouchInput& in) { Handle(in); });
  if (Helper::IsOnMobile()) return;
  listening_ += theStage().mouse.Listen([this](const platform::MouseInput& mouse) {
    Handle({mouse.phase, mouse.position, kMouseId});
  });
  listening_ += theStage().wheel.Listen(
      [this](const platform::WheelInput& wheel) { gestures_.Wheel(wheel.position, wheel.delta); });
}

void CameraInput::Handle(const platform::TouchInput& touch) {
  if (touch.phase == platform::Phase::kPress) return Press(touch.id, touch.position);
  if (touch.phase == platform::Phase::kRelease) return Release(touch.id, touch.position);
  // Indexing alone would insert a finger whose press was ignored, and fingerDown would then hold.
  if (touchHolder.contains(touch.id)) touchHolder[touch.id] = touch.position;
}

void CameraInput::Press(int id, Point at) {
  // The menu is asked first, because gestures_.Press may already start the zoom of the first tap.
  if (MenuContent::me->isOpen || !gestures_.Press()) return;
  touchHolder[id] = at;
  if (settings().DEBUG) TouchShortcuts::Press(touchHolder);
}

// Also under the open menu: a finger that came down before it opened must not count for ever.
void CameraInput::Release(int id, Point at) {
  // Asked before the erase takes the finger out of the map, and before gestures_.Release clears
  // didPanOrZoom for the last one.
  if (IsPlainTap(id)) {
    bus().didTap.Execute(at);
    rings_.CreateRing(at, TapRings::Style::kHollow);
  }
  touchHolder.erase(id);
  gestures_.Release(std::ssize(touchHolder));
  if (touchHolder.empty()) TouchShortcuts::ReleaseAll();
}

bool CameraInput::IsPlainTap(int id) const {
  // Of two fingers the first to lift is no tap, as the map still holds both; the last can be one
  // if nothing panned or zoomed meanwhile.
  return touchHolder.size() == 1 && touchHolder.contains(id) && !gestures_.didPanOrZoom() &&
         LevelController::me->currentLevel && Main::me->canPanAndZoom && !MenuContent::me->isOpen;
}

}  // namespace game
