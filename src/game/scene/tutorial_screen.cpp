/*
 * Fades and grows into view at once, then leaves and removes itself on the first click or zoom.
 */
#include "game/scene/tutorial_screen.h"

#include "game/run.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kHiddenScale = 0.9;

}  // namespace

TutorialScreen::TutorialScreen(stage::Stage& stage) : Clip(stage, "TutorialScreen") {
  SetPosition(rectGame.center());
  SetAlpha(0);
  SetScale(kHiddenScale);
  tweens().To(*this, 1, {.scale = 1, .alpha = 1});
  listening_ += stage.root().pointer().click.Listen([this] { Dismiss(); });
  listening_ += bus().zoomed.Register([this] { Dismiss(); });
}

void TutorialScreen::Dismiss() {
  // Cancelled before the fade, so that further clicks or zooms during that second don't start it
  // again.
  listening_.Cancel();
  tweens().To(*this, 1, {.scale = kHiddenScale, .alpha = 0},
              {.onComplete = [this] { RemoveFromParent(); }});
}

}  // namespace game
