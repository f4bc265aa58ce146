/*
 * Builds and animates all that one popup shows: a shade behind it, a holder that grows from a
 * point to the centre, an optional rounded mask and a close button outside the holder, so that it
 * does not zoom. ZoomIn stores the popup's link back to this frame, by which the frame is later
 * found again. Closing goes either through ZoomOut, which schedules LeaveDisplay itself, or
 * through StopMoving, after which the pieces stay until LeaveDisplay is called.
 */
#include "game/scene/popup_frame.h"

#include <algorithm>
#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/settings.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kZoomSeconds = 1.05;
constexpr int kZoomPower = 4;
constexpr double kShrinkSeconds = 0.4;
// ZoomOut removes the whole frame after this time, so it must not be shorter than kShrinkSeconds,
// or the shrinking would be cut off.
constexpr double kShadeSeconds = 0.5;
constexpr double kShadeAlpha = 0.85;
constexpr double kCorner = 40;

double CloseButtonScale() { return settings().MOBILE ? 2 : 1; }

Ref<Clip> MakeShade() {
  const auto black = Make<Shape>();
  // Drawn in the popup layer's own units: the inverse of its stage matrix makes the shape cover
  // rectDevice whatever the layer's scale.
  black->FillRect(layers().popups->ToStage().Inverse().Map(settings().rectDevice), stage::kBlack);
  const auto shade = Make<Clip>();
  shade->AddChild(black);
  shade->SetAlpha(0);
  return shade;
}

// Where the object's tweens will leave it.
stage::Transform Destination(const DisplayObject& object) {
  stage::Transform end = object.transform();
  // Starts from the present transform and overwrites only what a tween names. A holder still at
  // scale 0 with a goal of scale 1 comes out at scale 1 on both axes.
  for (const auto& tween : tweens().Of(object)) {
    const stage::TweenGoal& goal = tween->goal();
    end.x = goal.x.value_or(end.x);
    end.y = goal.y.value_or(end.y);
    end.scaleX = goal.scale.value_or(goal.scaleX.value_or(end.scaleX));
    end.scaleY = goal.scale.value_or(goal.scaleY.value_or(end.scaleY));
  }
  return end;
}

}  // namespace

PopupFrame::PopupFrame(stage::Stage& stage, Ref<Popup> popup)
    : Clip(stage),
      popup_(std::move(popup)),
      shade_(MakeShade()),
      holder_(stage.Make<Clip>()),
      uncovered_(stage.Make<Clip>()) {
  holder_->AddChild(popup_);
  AddChild(shade_);
  AddChild(holder_);
  AddChild(uncovered_);
  popup_->shade = shade_;
  popup_->redrawMask = WhileAlive([this] { DrawOutline(); });
  popup_->closeButtonUpdatePosition = WhileAlive([this] { PlaceCloseButton(); });
}

// A popup's reactions often hold the popup itself.
PopupFrame::~PopupFrame() {
  popup_->onPreOpenCallbackUser = popup_->onOpenCallbackUser = popup_->onCloseCallbackUser = {};
}

// A popup larger than the game area is put at 0 instead of a negative place. With a WIDTH of 800,
// a popup 600 wide goes to x = 100 and one 1000 wide to x = 0.
Point PopupFrame::CenteredPlaceOf(const Popup& popup) {
  return {(WIDTH - std::min(popup.width(), WIDTH)) / 2,
          (HEIGHT - std::min(popup.height(), HEIGHT)) / 2};
}

void PopupFrame::MoveHolder(Popup& popup, Point to) {
  tweens().To(*popup.parent(), kZoomSeconds, {.x = to.x, .y = to.y},
              {.ease = stage::ease::PowerOut(kZoomPower)});
}

void PopupFrame::ZoomIn(Point from) {
  popup_->popupHolderHolder = stage::RefTo(*this);
  popup_->originX = from.x;
  popup_->originY = from.y;
  layers().popups->AddChild(stage::RefTo(*this));
  tweens().To(*shade_, kShadeSeconds, {.alpha = kShadeAlpha});

  holder_->SetPosition(from);
  holder_->SetScale(0);
  MoveHolder(*popup_, CenteredPlaceOf(*popup_));
  tweens().To(*holder_, kZoomSeconds, {.scale = 1}, {.ease = stage::ease::PowerOut(kZoomPower)});
  popup_->SetAlpha(0);
  // The popup is opaque after 0.735 seconds, before the zoom ends at 1.05.
  tweens().To(*popup_, 0.7 * kZoomSeconds, {.alpha = 1});
}

void PopupFrame::CutToOutline() {
  mask_ = Make<Shape>();
  DrawOutline();
  // As a child of the holder, the mask moves and scales together with the popup it cuts.
  holder_->AddChild(mask_);
  holder_->SetMask(mask_);
}

void PopupFrame::DrawOutline() {
  // The popup's redrawMask leads here even when no outline was cut.
  if (!mask_) return;
  const Rect bounds = popup_->LocalBounds();
  mask_->Clear();
  mask_->FillRoundRect({0, 0, bounds.width, bounds.height}, kCorner, stage::kWhite);
}

const DisplayObject& PopupFrame::Outline() const {
  // The popup's own bounds may take in parts that the mask cuts away, so the mask's box counts
  // where there is one.
  if (mask_) return *mask_;
  return *popup_;
}

bool PopupFrame::Surrounds(Point position) const {
  return Outline().BoundsOnStage().Contains(position);
}

void PopupFrame::AddCloseButton() {
  popup_->closeButton = close_button_ = Make<Clip>("PopupCloseButton");
  close_button_->SetAlpha(0);
  close_button_->SetScale(CloseButtonScale());
  uncovered_->AddChild(close_button_);
  // The holder is still moving, so the button follows it on each frame until the fade, which lasts
  // as long as the zoom, ends with a last placement.
  placing_ = stage().OnEnterFrame([this] { PlaceCloseButton(); });
  const Action settle = WhileAlive([this] {
    PlaceCloseButton();
    placing_.Cancel();
  });
  tweens().To(*close_button_, kZoomSeconds, {.alpha = 1}, {.onComplete = settle});
}

void PopupFrame::PlaceCloseButton() {
  // The place is worked out in this frame's coordinates, so a button that was moved to another
  // layer or removed is left alone.
  if (close_button_->parent() != uncovered_.get()) return;
  const Rect box = Outline().BoundsIn(*this);
  // With a button 40 wide, reach is 25: beside a box from 100 to 700 the button goes to x = 725,
  // or to x = 75 when mirrored.
  const double reach = close_button_->width() / 2 + 5;
  close_button_->SetPosition({mirrored_ ? box.x - reach : box.right() + reach,
                              box.y + close_button_->height() / 2 - 10 * close_button_->scaleY()});
  KeepCloseButtonOnScreen();
}

// A popup as wide as the screen leaves no room beside it, so the button comes in over its corner.
void PopupFrame::KeepCloseButtonOnScreen() {
  const Rect button = close_button_->BoundsOnStage();
  const stage::Size screen = stage().size();
  // Gives the shift that brings a span back within 0 and limit. For a limit of 800, a span from
  // 790 to 830 gives -30 and one that starts at -12 gives 12.
  const auto into = [](double low, double high, double limit) {
    return low < 0 ? -low : high > limit ? limit - high : 0;
  };
  const Point shift{into(button.x, button.right(), screen.width),
                    into(button.y, button.bottom(), screen.height)};
  if (shift == Point{}) return;
  // The shift is in stage units, so the position is taken to the stage, shifted there and mapped
  // back.
  const Matrix to_stage = ToStage();
  close_button_->SetPosition(
      to_stage.Inverse().Map(to_stage.Map(close_button_->position()) + shift));
}

void PopupFrame::ChooseSideOfCloseButton() {
  if (MenuButtons::me && MenuButtons::me->settingsButton) {
    const stage::Transform now = holder_->transform();
    // In mid-zoom the button's place says nothing about where it will end, so the holder is put at
    // its destination for the measuring and set back afterwards.
    holder_->SetTransform(Destination(*holder_));
    PlaceCloseButton();
    const Rect place = close_button_->BoundsOnStage().Inflated(settings().MOBILE ? 0 : -10);
    mirrored_ = place.Intersects(MenuButtons::me->settingsButton->BoundsOnStage());
    holder_->SetTransform(now);
  }
  PlaceCloseButton();
}

void PopupFrame::SetCloseButtonShown(bool shown) {
  Clip& button = *close_button_;
  // Showing comes before the growth and hiding after the shrinking, or neither would be seen.
  if (shown) button.Show();
  button.SetAlpha(1);
  tweens().To(button, 0.2, {.scale = shown ? CloseButtonScale() : 0},
              {.onComplete = [&button, shown] {
                if (!shown) button.Hide();
              }});
}

void PopupFrame::RemoveCloseButton() {
  // The fade may be cut off before its last step has ended the placing on each frame.
  placing_.Cancel();
  tweens().KillOf(*close_button_);
  close_button_->RemoveFromParent();
}

// Acts on the layer and not on the button, so whatever SetCloseButtonShown has set on the button
// is kept.
void PopupFrame::SetCovered(bool covered) { uncovered_->SetVisible(!covered); }

void PopupFrame::ZoomOut() {
  const double delay = popup_->closeDelay;
  // At once, so that the fading shade no longer takes presses.
  shade_->SetTakesPointer(false);
  tweens().To(*shade_, kShadeSeconds, {.alpha = 0}, {.delay = delay});

  stage::TweenGoal gone{.alpha = 0};
  if (!popup_->noTweenDown)
    gone = {.x = popup_->originX, .y = popup_->originY, .scale = 0, .alpha = 0};
  Clip& holder = *holder_;
  tweens().To(holder, kShrinkSeconds, gone,
              {.delay = delay, .onComplete = [&holder] { holder.RemoveFromParent(); }});
  // Also when the popup has replaced those tweens by its own.
  tweens().After(*this, delay + kShadeSeconds, [this] { LeaveDisplay(); });
}

void PopupFrame::StopMoving() {
  tweens().KillOf(*holder_);
  tweens().KillOf(*shade_);
  // Ends the wait that ZoomOut has set on this frame, which would otherwise still take the popup
  // off the display.
  tweens().KillOf(*this);
}

void PopupFrame::LeaveDisplay() {
  // Each piece is removed by itself, because the holder or the shade may be in another layer by
  // now.
  popup_->RemoveFromParent();
  holder_->RemoveFromParent();
  shade_->RemoveFromParent();
  RemoveFromParent();
}

}  // namespace game
