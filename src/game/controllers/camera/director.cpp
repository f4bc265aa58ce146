#include "game/controllers/camera/director.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/controllers/screen_controller.h"
#include "game/elements/text_bubble.h"
#include "game/level_functions.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"

namespace game {
namespace {

constexpr double kLockSeconds = 3;
constexpr double kDragTaskSeconds = 2;
constexpr double kFollowRampSeconds = 1;
constexpr double kFollowEase = 0.1;
constexpr double kUnfollowSeconds = 2;
constexpr double kBubbleMarginPixels = 10;

bool IsPopupOpen() {
  const auto& scene = LevelController::me->currentLevel;
  return scene && scene->IsPopupOpen();
}

void AnswerLock(bool locked) {
  Main::me->canPanAndZoom = !locked;
  if (locked) return camera().EaseScaleTo(camera().viewport.showAllScale, kLockSeconds);
  camera().firstTap = true;
}

void ResetZoom() {
  camera().cameraMode = Camera::Mode::kDrag;
  camera().CutTo(camera().viewport.noBorderMat);
}

// Holds an object at its full size, to measure one that is still popping in.
class AtFullSize {
 public:
  explicit AtFullSize(DisplayObject& object) : object_(object), before_(object.transform()) {
    object_.SetScale(1);
  }
  ~AtFullSize() { object_.SetTransform(before_); }

 private:
  DisplayObject& object_;
  const stage::Transform before_;
};

void PanToTextboxIfOutside(TextBubble& bubble) {
  // A bubble sets its first tail before it has a place.
  if (!bubble.onStage() || MenuController::me->IsActive()) return;
  // Even the no-border view crops the design area, and can hide a bubble.
  if (camera().IsInEasedMove() || camera().ShowsWholeArea()) return;

  const AtFullSize whole(bubble);
  const AtFullSize box(*bubble.textbox);
  const Viewport& viewport = camera().viewport;
  const Rect bounds = bubble.BoundsOnStage().Inflated(kBubbleMarginPixels);
  if (Helper::rectInRect(bounds, viewport.screen)) return;
  // Where the box meets the tail comes to the middle of the screen, wherever the box lies.
  const Point tail_end = bubble.textboxPointer->BoundsIn(*layers().contentHolder).topLeft();
  const double scale = viewport.noBorderScale;
  camera().GlideTo({viewport.screen.center() - tail_end * scale, scale});
}

}  // namespace

Director::Director() {
  listening_ += bus().MadeTextbox.Register(PanToTextboxIfOutside);
  listening_ += bus().SetTail.Register(PanToTextboxIfOutside);
  listening_ += bus().LockInteraction.Register(AnswerLock);
  listening_ += bus().FollowObject.Register([this](Clip& mc, double zoom) { Follow(mc, zoom); });
  listening_ += bus().ResetZoom.Register(ResetZoom);
  listening_ += bus().StartOnDragTo.Register([this](Clip& item) { BeginDragTask(item); });
  listening_ += bus().EndOnDragTo.Register([this](Clip& item) { EndDragTask(item); });
  listening_ += bus().destroyedLevel.Register([this] { items_to_drag_.clear(); });
}

void Director::Follow(Clip& clip, double zoom) {
  Camera& view = camera();
  view.firstTap = false;
  view.cameraMode = Camera::Mode::kCenter;
  view.RampEase(kFollowRampSeconds, kFollowEase);
  view.cameraTarget.scale = zoom * view.viewport.showAllScale;
  Main::me->canPanAndZoom = false;

  const Action aim = [followed = clip.weak_from_this()] {
    const auto mc = followed.lock();
    if (!mc || !mc->onStage()) return;
    camera().cameraTarget.point = mc->BoundsIn(*layers().contentHolder).center();
  };
  aim();
  following_.Cancel();
  following_ += theStage().OnEnterFrame(aim);
  following_ += bus().UnfollowObject.Register([this] { EndFollow(); });
  following_ += bus().destroyedLevel.Register([this] { EndFollow(); });
}

// The switches do not wait for the end of the move: another move may cut it short, and would leave
// the camera keeping a point in the middle that nothing follows any more.
void Director::EndFollow() {
  following_.Cancel();
  Main::me->SetListenToClick(true);
  Main::me->canPanAndZoom = true;
  camera().ResetEase();
  camera().cameraMode = Camera::Mode::kDrag;
  if (!LevelController::me->currentLevel) return;
  camera().EaseScaleTo(camera().viewport.noBorderScale, kUnfollowSeconds);
}

// The camera stands still during a drag, so item and target must both be in view.
void Director::BeginDragTask(const Clip& item) {
  if (IsPopupOpen()) return;
  items_to_drag_.push_back(&item);
  camera().EaseScaleTo(camera().viewport.showAllScale, kDragTaskSeconds, [this] {
    if (items_to_drag_.empty()) return;
    camera().canZoom = false;
    Main::me->SetListenToClick(false);
    Main::me->canPanAndZoom = false;
  });
}

// Zoom comes back at once: a move that cut this one short would otherwise leave the rest of the
// scene without it.
void Director::EndDragTask(const Clip& item) {
  const bool had_camera = std::erase(items_to_drag_, &item) > 0;
  // The reaction to one drop may already have handed out the next item.
  if (!items_to_drag_.empty()) return;
  camera().canZoom = true;
  if (!IsPopupOpen()) {
    camera().EaseScaleTo(camera().viewport.noBorderScale, kDragTaskSeconds);
  } else if (had_camera) {
    camera().firstTap = true;  // the only way out of the whole view
  }
}

}  // namespace game
