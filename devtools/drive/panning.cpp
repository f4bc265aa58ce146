/*
 * Works out whether an object needs a pan on a touch device, how far, and where the finger can
 * come down. WayToPan reckons from the camera's target, not from the picture as it stands, so a
 * move under way is not asked for twice. It uses the camera without testing for a ScreenController
 * and relies on Player::PanTowards to call it only with the touch option.
 */
#include "devtools/drive/panning.h"

#include <algorithm>
#include <cmath>

#include "devtools/drive/failure.h"
#include "game/controllers/graphics_controller.h"
#include "game/controllers/screen_controller.h"
#include "game/elements/menu_buttons.h"

namespace drive {
namespace {

using game::camera;

// Shares of the screen's height.
constexpr double kMarginShare = 0.1;
constexpr double kShortestPanShare = 0.05;  // anything less might pass for a tap

bool CameraTakesFingers() {
  if (GardenInPlay() == 0 || TopPopup() || game::MenuButtons::me->menuOpen) return false;
  if (IsCameraBusy() || camera().IsRamping() || !camera().canZoom) return false;
  return camera().IsFree() || (camera().firstTap && !game::LevelFunctions::cinematicBarsPresent);
}

bool IsOnAny(const std::vector<DisplayObject*>& objects, Point point) {
  return std::ranges::any_of(objects, [point](const DisplayObject* object) {
    return object->BoundsOnStage().Contains(point);
  });
}

}  // namespace

// The test for a ScreenController has to come before camera() is used, as a desktop has none.
bool IsCameraBusy() { return game::ScreenController::me && camera().IsInEasedMove(); }

double ZoomInView() {
  if (!game::ScreenController::me) throw Failure("there is no camera on a desktop");
  // A scale of 0.75 over a covering scale of 0.5 gives 1.5.
  return std::round(100 * camera().content().scale / camera().viewport.noBorderScale) / 100;
}

Point CameraTarget() { return camera().target.position; }

bool IsLiveOffScreen(const DisplayObject& object) {
  return game::ScreenController::me && !TopPopup() &&
         !Screen().Contains(object.BoundsOnStage().center()) &&
         std::ranges::count(LiveHotspots(), &object) > 0;
}

std::optional<Point> WayToPan(const DisplayObject& object) {
  if (!CameraTakesFingers() || !SceneInView()->Contains(object)) return std::nullopt;
  const game::Rect screen = Screen();
  const game::Framing target = camera().target;
  const Point place = target.ToScreen(object.BoundsIn(*game::layers().contentHolder).center());
  if (screen.Inflated(-kMarginShare * screen.height).Contains(place)) return std::nullopt;

  const game::Framing centred{target.position + screen.center() - place, target.scale};
  // forceBounds cuts the wish to centre the object down to what the edges allow. With less than a
  // pixel left a pan would gain nothing, and returning then also keeps zero out of the division
  // below. On a screen 800 high, a way of 10 is stretched to 40.
  const Point way = camera().viewport.forceBounds(centred).position - target.position;
  if (way.Length() < 1) return std::nullopt;
  // The edge takes back what is too much.
  return way * std::max(1.0, kShortestPanShare * screen.height / way.Length());
}

Point FreeSpot(Point way) {
  const game::Rect screen = Screen();
  const auto hotspots = LiveHotspots();
  const auto items = Draggables();
  // Starts back from the centre, against the way, to leave the stroke room: on a screen 800 high,
  // a way of 200 starts 100 before the centre and one of 1000 starts 320 before it.
  Point spot = screen.center() - way * std::min(0.5, 0.4 * screen.height / way.Length());
  while ((IsOnAny(hotspots, spot) || IsOnAny(items, spot)) && spot.x > screen.width / 20) {
    spot.x -= screen.width / 20;
  }
  return spot;
}

}  // namespace drive
