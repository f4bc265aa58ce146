/*
 * Slides two black strips over the top and bottom edges of the screen and out again. Both are
 * created hidden in the bars layer, which is set not to take the pointer, and each wait just
 * outside its edge before sliding in.
 */
#include "game/elements/cinematic_bars.h"

#include "game/controllers/graphics_controller.h"
#include "game/settings.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kStripHeight = 80;
constexpr double kSlideSeconds = 0.7;

Ref<Shape> AddStrip() {
  const auto strip = Make<Shape>();
  strip->FillRect({0, 0, WIDTH, kStripHeight}, stage::kBlack);
  strip->Hide();
  layers().bars->AddChild(strip);
  return strip;
}

void SlideIn(Shape& strip, double from, double to) {
  tweens().KillOf(strip);
  strip.Show();
  strip.SetY(from);
  tweens().To(strip, kSlideSeconds, {.y = to});
}

void SlideOut(Shape& strip, double to) {
  tweens().KillOf(strip);
  // Hiding waits for the slide to end. If SlideIn comes first, it kills this tween and the strip
  // stays visible.
  tweens().To(strip, kSlideSeconds, {.y = to}, {.onComplete = [&strip] { strip.Hide(); }});
}

}  // namespace

CinematicBars::CinematicBars() : Singleton(this), top_(AddStrip()), bottom_(AddStrip()) {
  layers().bars->SetTakesPointer(false);
}

void CinematicBars::Appear() {
  SlideIn(*top_, -kStripHeight, 0);
  SlideIn(*bottom_, HEIGHT, HEIGHT - kStripHeight);
}

void CinematicBars::Disappear() {
  if (!top_->visible()) return;
  SlideOut(*top_, -kStripHeight);
  SlideOut(*bottom_, HEIGHT);
}

}  // namespace game
