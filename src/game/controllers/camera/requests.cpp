/*
 * Moves the camera, or an open close-up, when a named event arrives on the bus. A name goes first
 * through the engine's events, then through kCameraRequests, and last, if there is a scene,
 * through the zoom tip and kPopupRequests. The camera answers work on the shared camera(), while a
 * close-up is tweened itself and leaves the camera alone.
 */
#include "game/controllers/camera/requests.h"

#include <algorithm>

#include "game/controllers/screen_controller.h"
#include "game/custom_functions.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

void ShowWithoutBorders(double seconds) {
  camera().EaseScaleTo(camera().viewport.noBorderScale, seconds);
}

void ZoomOut() {
  if (!camera().ZoomedOut()) ShowWithoutBorders(1.5);
}

void GlideOut() {
  if (!camera().ZoomedOut()) camera().GlideTo(camera().viewport.noBorderMat);
}

void CutToTopRightCorner() {
  const Viewport& viewport = camera().viewport;
  Main::me->canPanAndZoom = false;
  // The x puts the right edge of the design area on that of the screen: a screen 1000 wide and an
  // area 1800 wide at maxScale give -800.
  camera().CutTo({{viewport.screen.width - WIDTH * viewport.maxScale, 0}, viewport.maxScale});
}

// For the rest of the garden only eased moves change the view.
void TakeCameraFromPlayer() {
  camera().canPanAndZoom = false;
  // Comes before the cut, so that no move under way carries on over it.
  camera().StopEasedMove();
  camera().cameraMode = Camera::Mode::kDrag;
  camera().CutTo(camera().viewport.showAllMat);
}

void ZoomInOnGirl() {
  const Viewport& viewport = camera().viewport;
  // In screen pixels: on a screen of 1000 by 600 the point is (520, 474).
  const Point girl{0.52 * viewport.screen.width, viewport.screen.height - 126};
  camera().EaseScaleTo(1.51 * viewport.noBorderScale, girl, 3);
}

struct CameraRequest {
  std::string_view name;
  void (*answer)();
};

constexpr CameraRequest kCameraRequests[] = {
    {"level1_eksterlandtopsokkel", ZoomOut},
    {"level2_fonteinaan", ZoomOut},
    {"level6_spiegelLaser", GlideOut},
    {"level6_pianistEntersRoom", ZoomOut},
    {"level6_reachedGarden", CutToTopRightCorner},
    {"level8_naarMeisje", TakeCameraFromPlayer},
    {"level8_zoomMeisje", ZoomInOnGirl},
    {"level8_katbye", [] { ShowWithoutBorders(2.5); }},
};

// A close-up zooms within its outline: in on its puzzle, and out again when that is solved.
struct PopupRequest {
  std::string_view name;
  Framing framing;
  double seconds;
};

constexpr Framing kWholePopup;
constexpr PopupRequest kPopupRequests[] = {
    {"level2_bikeLockPopupOpen", {{-1251, -778}, 2.5}, 2.2},
    {"level2_bikeLockSolved", kWholePopup, 0.8},
    {"level7_safeLockPopupOpen", {{-650, -220}, 2}, 2.2},
    {"level7_safeLockSolved", kWholePopup, 0.8},
    {"level8_birdsPopupOpen", {{-238, 56}, 1.5}, 2.2},
    {"level8_birdsSolved", kWholePopup, 0.6},
};

// The outline masks a close-up at its unzoomed size, so a zoom keeps it covered: an offset that
// pulled an edge of the picture inside the outline would show what lies behind.
double Covering(double offset, double scale, double length) {
  // At scale 2.5 a picture 800 wide may lie from -1200 to 0, so -1251 becomes -1200, and a
  // positive offset becomes 0. The scale must be at least 1, or the lower limit of std::clamp
  // would exceed the upper.
  return std::clamp(offset, length * (1 - scale), 0.0);
}

void ZoomPopup(Popup& popup, const PopupRequest& request) {
  const auto [position, scale] = request.framing;
  const Rect outline = popup.LocalBounds();
  tweens().To(popup, request.seconds,
              {.x = Covering(position.x, scale, outline.width),
               .y = Covering(position.y, scale, outline.height),
               .scale = scale});
}

}  // namespace

Requests::Requests()
    : listening_(bus().MobileEvent.Register([this](std::string_view name, CustomFunctions* scene) {
        HandleEngineEvent(name);
        HandleBaseGameEvent(name, scene);
      })) {}

void Requests::HandleEngineEvent(std::string_view name) {
  if (name == "dragTouchMenuCheckStart") {
    // The start must precede the end, and not come twice before it: the second would save the
    // whole view in place of the framing to return to.
    before_overlap_test_ = camera().content();
    camera().Show(camera().viewport.showAllMat);
  } else if (name == "dragTouchMenuCheckEnd") {
    camera().Show(before_overlap_test_);
  } else if (name == "menuStart_startIntro") {
    ShowWithoutBorders(2);
  } else if (name == "menuStart_tweenedDown") {
    // The target takes over the height that the content has reached, or the easing would draw the
    // content back.
    camera().target.position.y = camera().content().position.y;
  }
}

void Requests::HandleBaseGameEvent(std::string_view name, CustomFunctions* scene) {
  for (const CameraRequest& request : kCameraRequests) {
    if (request.name == name) request.answer();
  }
  // The camera answers above need no scene, so they come before this check.
  if (!scene) return;
  if (name == "level1_katvanschutting") zoom_tip_.ShowIn(*scene);
  for (const PopupRequest& request : kPopupRequests) {
    // A restore replays reactions without their popups.
    if (request.name == name && scene->IsPopupOpen()) ZoomPopup(*scene->GetTopPopup(), request);
  }
}

}  // namespace game
