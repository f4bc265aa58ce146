/*
 * Places a text box at the end of a tail and brings both in with a pop. SetTail picks the tail's
 * frame, puts the box at the marker inside it and, if the tail has an animation, holds the box
 * back until that has played. A rebuild of the text box changes its size and so places it again
 * through RebuildDoneCallback. The scene that owns the bubble runs its timers.
 */
#include "game/elements/text_bubble.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/level_functions.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kTextWidth = 380;
constexpr double kKeepAliveSeconds = 1'000'000;
// A marker further above or below the speaker than this has the box above or below it.
constexpr double kSidewaysReach = 35;
// How far a bubble keeps inside the sides of the design area. Beyond them the side frames or the
// screen's edge would cut its words off, and a box that touches the edge looks jammed against it.
constexpr double kSideMargin = 12;
constexpr double kTailWatchMilliseconds = 100'000;
constexpr double kSlideOut = 40;

// Zero for a direction that has no length.
Point Along(Point direction, double distance) {
  return direction == Point{} ? direction : direction * (distance / direction.Length());
}

}  // namespace

TextBubble::TextBubble(stage::Stage& stage, LevelFunctions& scene, std::string key,
                       const BubbleOptions& options)
    : Clip(stage, "TextBubbleMC"),
      text(std::move(key)),
      stayInBounds(options.stayInBounds),
      owner(scene) {
  ArmLifetime(options.secondsToExist);
  textbox = owner.CreateTextbox(text, {.backgroundFrame = options.backgroundFrame,
                                       .widthLimit = kTextWidth,
                                       .textAsBitmap = false,
                                       .evenLines = true});
  // WhileAlive keeps the callback from reaching a bubble that is gone.
  textbox->RebuildDoneCallback = WhileAlive([this] { DetermineTextboxPosition(); });
  AddChild(textbox);
  SetTakesPointer(false);
  SetTail(options.tailFrame);

  SetScale(0);
  tweens().To(*this, 0.4, {.scale = 1}, {.ease = stage::ease::BackOut(1.2)});
}

void TextBubble::SetTail(int frame) {
  // A reveal begun for the former tail must not go on moving the box. Alpha and scale are reset
  // too, since that reveal may have been cut short.
  tweens().KillOf(*textbox);
  textbox->SetAlpha(1);
  textbox->SetScale(1);
  tail->StopAt(frame);
  textboxPointer->Hide();
  DetermineTextboxPosition();
  DetermineDelayTextbox();
  bus().SetTail.Execute(*this, frame);
}

// The direction runs from the speaker at the origin to the nearest corner of the tail. A corner at
// (3, 4) and an amount of 10 move the tail to (6, 8). The bounds are the tail's own, so repeated
// calls do not add up. The amount is kept for the next DetermineTextboxPosition.
void TextBubble::Extra(double amount) {
  const Rect bounds = tail->LocalBounds();
  const Point nearest_corner = std::ranges::min({bounds.topLeft(),
                                                 {bounds.right(), bounds.y},
                                                 {bounds.x, bounds.bottom()},
                                                 {bounds.right(), bounds.bottom()}},
                                                {}, &Point::Length);
  tail->SetPosition(Along(nearest_corner, amount));
  textbox->SetPosition(TextboxPlace());
  extraAmount = amount;
}

void TextBubble::FinishTailAnimation() {
  // On the last frame the watch of DetermineDelayTextbox sees the animation as done and reveals
  // the box.
  if (Clip* animation = TailAnimation()) animation->StopAt(animation->totalFrames());
}

void TextBubble::StayWithinBounds() {
  // The bubble may still be growing from scale 0, so it is measured at full size. The old
  // transform must be put back before the shifts, or it would undo them.
  const stage::Transform popping_in = transform();
  SetScale(1);
  const Rect bounds = BoundsIn(*layers().contentHolder);
  SetTransform(popping_in);

  // A left edge at -20 moves the bubble 32 to the right, to 12.
  if (bounds.x < kSideMargin) SetX(x() + (kSideMargin - bounds.x));
  if (bounds.right() > WIDTH - kSideMargin) SetX(x() - (bounds.right() - (WIDTH - kSideMargin)));
}

void TextBubble::Remove() {
  // The timer is cleared as it is handed over, so a second call does nothing; a bubble with a set
  // lifetime has none.
  if (dummyTimer) owner.RemoveTimerObj(std::exchange(dummyTimer, nullptr));
}

void TextBubble::ArmLifetime(std::optional<double> seconds) {
  if (seconds) {
    owner.OnSecondsPassed(*seconds, WhileAlive([this] { owner.RemoveTextBubble(RefTo(*this)); }));
  } else {
    dummyTimer = owner.OnSecondsPassed(kKeepAliveSeconds, [] {});
  }
}

void TextBubble::DetermineTextboxPosition() {
  const Point marker = textboxPointer->position();
  const Rect background = textbox->textBoxBg->BoundsInParent();
  // Moves the box by half its size, so that its edge and not its middle touches the marker. With a
  // marker at (10, -60) and a box 80 high the offset is (0, -40), and the box sits on top; a
  // marker at (50, 20) puts it to the right.
  textbox->off = std::abs(marker.y) > kSidewaysReach
                     ? Point{0, Helper::sign(marker.y) * background.height / 2}
                     : Point{Helper::sign(marker.x) * background.width / 2, 0};
  Extra(extraAmount);
  // Without a parent, as during construction, there is no place in the design area to measure yet.
  if (stayInBounds && parent()) StayWithinBounds();
}

// Without an animation the box stays visible, as SetTail left it. Otherwise it waits, invisible
// and at half size, while each frame checks the tail. The former watch is cancelled first, so that
// it cannot reveal the box for the new tail.
void TextBubble::DetermineDelayTextbox() {
  tail_watch_.Cancel();
  if (!TailAnimation()) return;
  textbox->SetAlpha(0);
  textbox->SetScale(0.5);
  tail_watch_ = stage().OnEnterFrame([this, since = stage().Milliseconds()] {
    const Clip* animation = TailAnimation();
    if (!animation || stage().Milliseconds() - since > kTailWatchMilliseconds) {
      tail_watch_.Cancel();
    } else if (animation->currentFrame() == animation->totalFrames()) {
      RevealTextbox();
      tail_watch_.Cancel();
    }
  });
}

void TextBubble::RevealTextbox() {
  const Point place = TextboxPlace();
  // The box starts 40 units nearer to the speaker and slides outward.
  textbox->SetPosition(place - Along(textbox->off, kSlideOut));
  tweens().To(*textbox, 0.5, {.x = place.x, .y = place.y, .scale = 1, .alpha = 1},
              {.ease = stage::ease::BackOut()});
}

// Finds the topmost clip in the tail other than the marker, or null. It is looked up anew on each
// frame of the watch, so no pointer to a child is kept.
Clip* TextBubble::TailAnimation() const {
  for (const Ref<DisplayObject>& child : tail->children() | std::views::reverse) {
    auto* clip = dynamic_cast<Clip*>(child.get());
    if (clip && clip != &*textboxPointer) return clip;
  }
  return nullptr;
}

Point TextBubble::TextboxPlace() const {
  // The marker's position is relative to the tail, so the tail's own shift from Extra has to be
  // added.
  return tail->position() + textboxPointer->position() + textbox->off;
}

}  // namespace game
