/*
 * Shows a glow that turns a little on each frame while a chain of tweens makes it swell, fade and
 * wait, over and over. Leaving the stage is what ends both.
 */
#include "game/scene/shine.h"

#include "game/clip_values.h"
#include "game/controllers/graphics_controller.h"
#include "game/run.h"
#include "game/settings.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kPauseSeconds = 4;
// A full turn takes 360 / 0.4 = 900 frames.
constexpr double kDegreesPerFrame = 0.4;

}  // namespace

Shine::Shine(stage::Stage& stage) : Clip(stage), glow_(stage.Make<Clip>("ShineInnerGlow")) {
  SetTakesPointer(false);
  SetVisible(settings().SHINES_ENABLED);
  ValuesOf(*this).ignoreCustomPlayback = true;
  glow_->SetAlpha(0);
  glow_->SetScale(0);
  AddChild(glow_);
  // A random first wait of up to 4 seconds keeps several glows from pulsing in step.
  PulseAfter(stage.platform().random().Next() * kPauseSeconds);
  turning_ =
      stage.OnEnterFrame([this] { glow_->SetRotation(glow_->rotation() + kDegreesPerFrame); });
}

Ref<Shine> Shine::At(Point position) {
  const auto shine = Make<Shine>();
  shine->SetPosition(position);
  layers().effects->AddChild(shine);
  return shine;
}

Ref<Shine> Shine::On(const DisplayObject& object) { return At(PlaceFor(object)); }

Point Shine::PlaceFor(const DisplayObject& object) {
  return object.BoundsIn(*layers().contentHolder).center();
}

// One round lasts 4 + 1.2 + 0.4 = 5.6 seconds. The first swells from nothing, later ones from
// scale 0.9, where the fade left off.
void Shine::PulseAfter(double seconds) {
  const Action fade = WhileAlive([this] {
    tweens().To(*glow_, 0.4, {.scale = 0.9, .alpha = 0},
                {.onComplete = WhileAlive([this] { PulseAfter(kPauseSeconds); })});
  });
  tweens().To(*glow_, 1.2, {.scale = 1, .alpha = 0.6}, {.delay = seconds, .onComplete = fade});
}

void Shine::OnRemovedFromStage() {
  tweens().KillOf(*this);
  // The pulse runs on the inner clip, so stopping the tweens of the outer one would not end it.
  tweens().KillOf(*glow_);
  turning_.Cancel();
}

}  // namespace game
