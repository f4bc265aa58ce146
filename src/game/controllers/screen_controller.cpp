/*
 * Frames the view anew when a level is about to be created or the menu is toggled, and steps the
 * camera on every frame. The constructor sets up the viewport from rectDevice and subscribes to
 * the bus; Init adds the input and the frame handler later. Notices may come in between, so input_
 * can still be null when the view is cut.
 */
#include "game/controllers/screen_controller.h"

#include "game/controllers/camera/camera_input.h"
#include "game/controllers/level_controller.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"

namespace game {

ScreenController::ScreenController()
    : Singleton(this),
      camera(Viewport(settings().rectDevice,
                      Helper::IsTablet() ? Viewport::Device::kTablet : Viewport::Device::kPhone)) {
  settings().scaledGameRect =
      Helper::FitRect(rectGame, settings().rectDevice, Helper::Fit::kNoBorder);
  listening_ += bus().preCreatedLevel.Register([this] { FrameNewScene(); });
  listening_ += bus().destroyedLevel.Register([this] { camera.StopEasedMove(); });
  listening_ += bus().MenuToggled.Register([this] { CutToOpeningView(); });
}

// Defined here because the header only declares CameraInput, and unique_ptr needs the whole type
// to delete it.
ScreenController::~ScreenController() = default;

void ScreenController::Init() {
  // Must come before the frame handler, which uses input_ unchecked.
  input_ = std::make_unique<CameraInput>(camera);
  listening_ +=
      theStage().OnEnterFrame([this] { camera.Step(Main::me->deltaTime, input_->fingerDown()); });
}

// The camera's canPanAndZoom goes on while Main's flag of the same name goes off; they are
// separate.
void ScreenController::FrameNewScene() {
  camera.firstTap = camera.canPanAndZoom = camera.canZoom = true;
  camera.firstTapFromZoom = false;
  camera.cameraMode = Camera::Mode::kDrag;
  Main::me->canPanAndZoom = false;
  CutToOpeningView();
}

void ScreenController::CutToOpeningView() {
  // Otherwise a move under way could carry the view off again after the cut.
  camera.StopEasedMove();
  const bool on_card = LevelController::me->IsChapterCardInPlay();
  camera.CutTo(on_card ? camera.viewport.noBorderMat : camera.viewport.showAllMat);
  if (input_) input_->Forget();
}

}  // namespace game
