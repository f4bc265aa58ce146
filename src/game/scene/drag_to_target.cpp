/*
 * Puts an item on a disc, follows its drag and either flies it into the target or sends it home.
 * Begin must come before the callbacks are used, as it fixes the start position and the scale they
 * work with; End gives back the clicks, the gear button and the pointer. During a drag, Aim looks
 * for the nearest candidate each frame and steers the disc's pointer. The flags pointing_ and
 * on_spot_ carry the state between frames, so that tweens start on a change and not every time.
 */
#include "game/scene/drag_to_target.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/elements/menu_buttons.h"
#include "game/main.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "stage/input/pointer.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kItemDiagonal = 120;
constexpr double kDiscScale = 2.7;
constexpr double kLifted = 1.1;
constexpr double kShrunk = 0.7;
constexpr double kReach = 200;
constexpr double kOnSpotDistance = 50;
constexpr double kPointerLength = 0.6;
constexpr double kTurnPerFrame = 0.15;
constexpr double kShake = 15;

}  // namespace

DragToTarget::DragToTarget(Clip& item, DisplayObject& target, Ref<Clip> disc,
                           Ref<Reaction> reaction)
    : item_(stage::RefTo(item)),
      target_(stage::RefTo(target)),
      disc_(std::move(disc)),
      reaction_(std::move(reaction)) {}

void DragToTarget::Begin(const Container& scene,
                         const std::vector<const Button*>& buttonsToIgnore) {
  // The depth and all the centres are measured in the parent, so an item without one cannot be
  // dragged.
  if (!item_->parent()) throw Error("the dragged item " + item_->name() + " has no parent");
  bus().StartOnDragTo.Execute(*item_, *target_);
  start_ = item_->position();
  PutOnDisc();
  depth_ = item_->parent()->IndexOf(*item_);
  item_->parent()->AddChild(item_);
  Main::me->SetListenToClick(false);
  NoteCandidates(scene, buttonsToIgnore);
}

void DragToTarget::PutOnDisc() {
  disc_->RemoveFromParent();
  disc_->SetScale(1);
  item_->SetScale(1);
  // Measured with the disc taken off, or the disc would count in the diagonal. A drawing of 160 by
  // 120 has a diagonal of 200, so scale_ becomes 120 / 200 = 0.6. An empty drawing leaves scale_
  // at 1.
  const Rect drawn = item_->LocalBounds();
  if (!drawn.empty()) scale_ = kItemDiagonal / std::hypot(drawn.width, drawn.height);
  item_->SetScale(scale_);
  item_->AddChildAt(disc_, 0);
  MakeRoomAtGearButton();
  // Cancels the scale that the disc inherits as a child of the item: at 0.6 the disc gets 4.5, and
  // 0.6 * 4.5 is 2.7 again.
  disc_->SetScale(kDiscScale / scale_);

  DisplayObject& pointer = disc_->Get("pointer");
  // The same disc serves one drag after another, so a tween left from the last one could stretch
  // the pointer again.
  tweens().KillOf(pointer);
  pointer.SetScale(pointer.scaleX(), 0);
}

void DragToTarget::MakeRoomAtGearButton() {
  const Ref<Clip> gear = MenuButtons::me ? MenuButtons::me->settingsButton : nullptr;
  bus().MobileEvent.Execute("dragTouchMenuCheckStart", nullptr);
  const bool overlaps = gear && item_->HitTestObject(*gear);
  bus().MobileEvent.Execute("dragTouchMenuCheckEnd", nullptr);
  if (!overlaps) return;
  gear->Hide();
  hidden_gear_ = gear;
}

// The choice is made once, at Begin: a button that is hidden or disabled now does not become a
// decoy later in the drag.
void DragToTarget::NoteCandidates(const Container& scene,
                                  const std::vector<const Button*>& buttonsToIgnore) {
  for (const auto& child : scene.children()) {
    const auto* const button = dynamic_cast<const Button*>(child.get());
    if (button && button->visible() && button->enabled &&
        std::ranges::count(buttonsToIgnore, button) == 0) {
      decoys_.push_back(child);
    }
  }
}

void DragToTarget::End() {
  if (const auto gear = hidden_gear_.lock()) gear->Show();
  if (lifted_) theStage().pointer().SetHidden(false);
  Main::me->SetListenToClick(true);
  item_->Hide();
  // A later drag may have taken the disc over, and then it must stay where it is.
  if (disc_->parent() == item_.get()) disc_->RemoveFromParent();
  // A save finds unnamed clips by their index, which a restored garden must share.
  if (Container* const parent = item_->parent()) {
    // Siblings may have gone meanwhile, so the index is capped: a depth of 7 with 5 children left
    // gives 4.
    parent->AddChildAt(item_, std::min<int>(depth_, parent->children().size() - 1));
  }
  bus().EndOnDragTo.Execute(*item_, *target_);
  reaction_->AnnounceRemoval();
}

DragCallbacks DragToTarget::Callbacks() {
  return {.onPress = [this] { Lift(); },
          .onRelease = [this] { Drop(); },
          .onUpdate =
              [this](Clip&, bool dragging) {
                if (disc_->parent() == item_.get()) disc_->SetScale(kDiscScale / scale_);
                if (dragging) Aim();
              }};
}

void DragToTarget::Lift() {
  lifted_ = true;
  // A flight home that is still running would pull the item away from the pointer.
  tweens().KillOf(*item_);
  tweens().To(*item_, 0.3, {.scale = scale_ * kLifted});
  theStage().pointer().SetHidden(true);
}

// An item over the target flies in. One that only points at something shakes before it goes home,
// and one with nothing near goes home directly.
void DragToTarget::Drop() {
  if (item_->HitTestObject(*target_)) {
    FlyIntoTarget();
  } else if (pointing_) {
    const double x = item_->x();
    // The jump aside gives the elastic ease a distance to swing through. Since x was read before
    // it, the item settles where it was dropped.
    item_->SetX(x - kShake);
    tweens().To(*item_, 0.6, {.x = x},
                {.ease = stage::ease::ElasticOut, .onComplete = WhileAlive([this] { GoBack(); })});
  } else {
    GoBack();
  }
  lifted_ = pointing_ = on_spot_ = false;
  theStage().pointer().SetHidden(false);
}

void DragToTarget::FlyIntoTarget() {
  // Drags refuses a press on an item without the hand cursor, so it cannot be caught in flight.
  item_->handCursor = false;
  const Point center = CenterOf(*target_);
  tweens().To(
      *item_, 0.5, {.x = center.x, .y = center.y, .scale = 0},
      {.ease = stage::ease::BackIn(3), .onComplete = WhileAlive([this] { reaction_->Run(); })});
}

void DragToTarget::GoBack() {
  tweens().To(*item_, 0.3, {.scale = scale_});
  tweens().To(*item_, 0.9, {.x = start_.x, .y = start_.y}, {.ease = stage::ease::PowerOut(3)});
  StretchPointer(0, 1.5);
}

void DragToTarget::Aim() {
  const std::optional<Point> candidate = NearestCandidate();
  if (candidate) {
    PointAt(*candidate);
    SetOnSpot(Helper::distancePoints(*candidate, CenterOf(*item_)) < kOnSpotDistance);
  } else if (pointing_) {
    StretchPointer(0, 1.4);
  }
  pointing_ = candidate.has_value();
}

Point DragToTarget::CenterOf(const DisplayObject& object) const {
  return object.BoundsIn(*item_->parent()).center();
}

std::optional<Point> DragToTarget::NearestCandidate() const {
  const Point here = CenterOf(*item_);
  const Point target = CenterOf(*target_);
  // Within reach the target wins over any decoy: at a distance of 150 it is chosen even if a decoy
  // lies at 20.
  if (Helper::distancePoints(target, here) < kReach) return target;

  std::optional<Point> nearest;
  // Starting from the reach itself rules out decoys that are 200 or more away.
  double shortest = kReach;
  for (const auto& weak : decoys_) {
    const auto decoy = weak.lock();
    if (!decoy) continue;
    const Point center = CenterOf(*decoy);
    if (const double distance = Helper::distancePoints(center, here); distance < shortest) {
      nearest = center;
      shortest = distance;
    }
  }
  return nearest;
}

void DragToTarget::PointAt(Point candidate) {
  DisplayObject& pointer = disc_->Get("pointer");
  // Unturned, the pointer hangs straight down.
  const double angle =
      Helper::directionPoints(item_->position(), candidate) + 90 - item_->rotation();
  if (pointing_) {
    // Covers 15 percent of the remaining angle each frame: 40 degrees apart, it turns by 6, then
    // by 5.1, and so eases in.
    pointer.SetRotation(pointer.rotation() +
                        kTurnPerFrame * Helper::angleDifference(angle, pointer.rotation()));
  } else {
    pointer.SetRotation(angle);
    StretchPointer(kPointerLength, 0.4);
  }
}

void DragToTarget::SetOnSpot(bool on_spot) {
  // Aim calls this on each frame that has a candidate; without the early return, each call would
  // start the tweens afresh.
  if (std::exchange(on_spot_, on_spot) == on_spot) return;
  tweens().To(*item_, 0.3, {.scale = scale_ * (on_spot ? kShrunk : kLifted)});
  if (on_spot) {
    StretchPointer(0, 1.3);
  } else {
    StretchPointer(kPointerLength, 0.3);
  }
}

void DragToTarget::StretchPointer(double length, double seconds) {
  tweens().To(disc_->Get("pointer"), seconds, {.scaleY = length});
}

}  // namespace game
