/*
 * Lays out a row of buttons and flies them in and out with staggered starts. Buttons are added
 * first, then CenterOn gives them their places and the height at which FlyIn lands. Each new
 * flight first ends the one before it, including its pending hide.
 */
#include "game/elements/menu/button_row.h"

#include <utility>

#include "game/run.h"
#include "stage/display/clip.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kFlightSeconds = 0.4;
constexpr double kSecondsApart = 0.05;

// A button's other tweens, such as the one that ends its hover, go on.
void EndFlight(const Clip& button) {
  for (const auto& tween : tweens().Of(button)) {
    if (tween->goal().y) tween->Kill();
  }
}

}  // namespace

void ButtonRow::Add(Ref<Clip> button) {
  button->Hide();
  buttons_.push_back(std::move(button));
}

void ButtonRow::CenterOn(Point center, double spacing) {
  origY = center.y;
  // Three buttons 100 apart around x = 300 start at 300 - 2 * 100 / 2 = 200. The signed size keeps
  // an empty row from wrapping round to a huge number.
  double x = center.x - (std::ssize(buttons_) - 1) * spacing / 2;
  for (const auto& button : buttons_) {
    button->SetPosition({x, origY});
    x += spacing;
  }
}

// A tween keeps the goal it was given, so on landing each button is set to origY as it is then.
// The callbacks hold this row by pointer, so it must outlive the flights.
void ButtonRow::FlyIn(double from_y, double delay) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    Clip& button = *buttons_[i];
    EndFlight(button);
    button.Show();
    button.SetY(from_y);
    // The window may change its size on the way.
    tweens().To(button, kFlightSeconds, {.y = origY},
                {.ease = stage::ease::BackOut(1.3),
                 .delay = delay + DelayOf(i),
                 .onComplete = [this, &button] { button.SetY(origY); }});
  }
}

void ButtonRow::FlyOut(double to_y) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    Clip& button = *buttons_[i];
    EndFlight(button);
    tweens().To(button, kFlightSeconds, {.y = to_y},
                {.delay = DelayOf(i), .onComplete = [&button] { button.Hide(); }});
  }
}

double ButtonRow::DelayOf(std::size_t index) const {
  // With four buttons, the first waits 0 seconds when the leftmost leads and 3 * 0.05 = 0.15 when
  // the rightmost does.
  return kSecondsApart * (leader_ == Leader::kLeftmost ? index : buttons_.size() - 1 - index);
}

}  // namespace game
