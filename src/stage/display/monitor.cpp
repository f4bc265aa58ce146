/*
 * A small panel that shows frame rate and memory use. It counts frames only while on the stage and
 * renews its text about once a second.
 */
#include "stage/display/monitor.h"

#include <string>

#include "stage/display/shape.h"
#include "stage/stage.h"
#include "stage/text/text_field.h"

namespace stage {
namespace {

constexpr Rect kPanel{0, 0, 170, 36};
constexpr double kPeriodMilliseconds = 1000;

}  // namespace

Monitor::Monitor(Stage& stage) : Container(stage), figures_(stage.Make<TextField>()) {
  const auto panel = stage.Make<Shape>();
  panel->FillRect(kPanel, 0x1C1830);
  AddChild(panel);

  figures_->SetFormat({.size = 16, .color = 0xFFE9A8, .align = Align::kCenter});
  figures_->SetWidth(kPanel.width);
  figures_->SetHeight(kPanel.height);
  AddChild(figures_);
  SetTakesPointer(false);
}

void Monitor::OnAddedToStage() {
  Container::OnAddedToStage();
  // Starts afresh, so time spent off the stage does not lower the first rate.
  counting_since_ = stage().Milliseconds();
  frames_ = 0;
  each_frame_ = stage().OnEnterFrame([this] { CountFrame(); });
}

void Monitor::OnRemovedFromStage() {
  // The callback captures this and must not outlast the stay on the stage.
  each_frame_.Cancel();
  Container::OnRemovedFromStage();
}

void Monitor::CountFrame() {
  ++frames_;
  const double elapsed = stage().Milliseconds() - counting_since_;
  if (elapsed < kPeriodMilliseconds) return;

  // Uses the true elapsed time: 61 frames in 1016 ms give 60.
  const long rate = std::lround(frames_ * 1000 / elapsed);
  const std::size_t megabytes = stage().platform().system().MemoryInUse() >> 20;
  figures_->SetText(std::to_string(rate) + " fps   " + std::to_string(megabytes) + " MB");
  counting_since_ += elapsed;
  frames_ = 0;
}

}  // namespace stage
