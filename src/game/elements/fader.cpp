/*
 * Fades one overlay in and out over the whole device and announces each fade on the bus. The other
 * fades all go through FadeTo, which replaces the running tween and records the target. The
 * overlay is stretched again whenever the content is rescaled.
 */
#include "game/elements/fader.h"

#include "game/controllers/graphics_controller.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kPauseBeforeClearing = 0.2;

}  // namespace

Fader::Fader(Color color)
    : Singleton(this),
      overlay_(Make<Shape>()),
      listening_(bus().scaledContent.Register([this] { CoverDevice(); })) {
  // One unit square, so that the scale equals the size: a device of 1280 by 720 needs scales of
  // 1280 and 720.
  overlay_->FillRect({0, 0, 1, 1}, color);
  overlay_->SetAlpha(0);
  CoverDevice();
  layers().fade->AddChild(overlay_);
}

void Fader::FadeTo(double alpha, double time, Action callback) {
  transitioning_ = true;
  target_alpha_ = alpha;
  const auto complete = [this, callback = std::move(callback)] {
    // Cleared before the callback, which may start another fade and set the flag again.
    transitioning_ = false;
    if (callback) callback();
  };
  tweens().KillOf(*overlay_);
  tweens().To(*overlay_, time, {.alpha = alpha},
              {.delay = alpha == 0 ? kPauseBeforeClearing : 0, .onComplete = complete});
  bus().overlayFadeStart.Execute(alpha, time);
}

void Fader::FadeUp(Action callback, double time) { FadeTo(1, time, std::move(callback)); }

void Fader::FadeDown(Action callback, double time) { FadeTo(0, time, std::move(callback)); }

void Fader::Transition(Action callback, double fadeUpT) {
  const auto midway = [this, callback = std::move(callback)] {
    // The finished fade up has just cleared the flag. It is set again so that the callback still
    // finds a transition under way.
    transitioning_ = true;
    if (callback) callback();
    FadeDown();
  };
  FadeUp(midway, fadeUpT);
}

void Fader::CoverDevice() {
  overlay_->SetScale(settings().rectDevice.width, settings().rectDevice.height);
}

}  // namespace game
