/*
 * Shows a text box that grows in at the centre of the design area, hides it while a visible text
 * bubble overlaps it, and fades it out at the first zoom. ShowIn starts two subscriptions, one to
 * the zoom event and one to the frames; Dismiss cancels both and stores a flag that makes later
 * calls of ShowIn return at once.
 */
#include "game/controllers/camera/zoom_tip.h"

#include <algorithm>
#include <utility>

#include "game/elements/text_bubble.h"
#include "game/elements/textbox.h"
#include "game/level_functions.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr std::string_view kDismissed = "shownTutorial";

}  // namespace

void ZoomTip::ShowIn(LevelFunctions& scene) {
  if (SaveLoader::me->GetFlag(kDismissed)) return;
  const auto box = scene.CreateTextbox("tip_touch_zoom", {.textAsBitmap = false});
  ValuesOf(*box).dontSave = true;
  box->SetPosition(rectGame.center());
  box->SetScale(0);
  scene.AddChild(box);
  tweens().To(*box, 0.8, {.scale = 1});
  boxes_.push_back(box);
  awaiting_zoom_ = bus().zoomed.Register([this] { Dismiss(); });
  stepping_aside_ = theStage().OnEnterFrame([this] { StepAsideForBubbles(); });
}

void ZoomTip::StepAsideForBubbles() {
  for (const auto& shown : boxes_) {
    // The boxes are held weakly, so one that has been destroyed with its scene locks to null and
    // is passed over.
    const auto box = shown.lock();
    const Container* const scene = box ? box->parent() : nullptr;
    if (!scene) continue;
    const Rect area = box->BoundsInParent();
    const bool covered = std::ranges::any_of(scene->children(), [&](const auto& child) {
      return child->visible() && dynamic_cast<const TextBubble*>(child.get()) &&
             child->BoundsInParent().Intersects(area);
    });
    box->SetVisible(!covered);
  }
}

void ZoomTip::Dismiss() {
  awaiting_zoom_.Cancel();
  stepping_aside_.Cancel();
  // The list is emptied before the fades start, so a second call would find no box to fade again.
  for (const auto& shown : std::exchange(boxes_, {})) {
    const auto box = shown.lock();
    if (!box) continue;
    tweens().To(*box, 1, {.scale = 1.5, .alpha = 0},
                {.onComplete = [&faded = *box] { faded.RemoveFromParent(); }});
  }
  SaveLoader::me->SetData(kDismissed, true);
}

}  // namespace game
