/*
 * Runs the stage one display frame at a time: waits for the frame's due time, passes the
 * platform's input to the signals and the pointer, advances timers, tweens and clips, raises the
 * frame signals and draws the tree. Dispatch wraps a piece of work as an event and sends its
 * errors to uncaughtError. Events can nest; when the outermost one ends, FinishEvent runs the
 * first scripts of new clips and destroys the objects parked in removed_.
 */
#include "stage/stage.h"

#include <exception>
#include <variant>

#include "stage/base/depth_guard.h"
#include "stage/display/container.h"
#include "stage/display/playheads.h"
#include "stage/draw/compositor.h"
#include "stage/input/pointer.h"
#include "stage/motion/timers.h"
#include "stage/motion/tweens.h"
#include "stage/package/library.h"
#include "stage/text/fonts.h"

namespace stage {
namespace {

template <class... Functions>
struct Overloaded : Functions... {
  using Functions::operator()...;
};

// Call it only from inside a catch handler: the bare throw rethrows the exception in flight, and
// with none std::terminate ends the program.
UncaughtError DescribeCurrentException() {
  try {
    throw;
  } catch (const Error& error) {
    return {.message = error.what(), .stackTrace = error.StackTrace()};
  } catch (const std::exception& error) {
    return {.message = error.what(), .stackTrace = error.what()};
  } catch (...) {
    return {.message = "Something was thrown that is no error"};
  }
}

}  // namespace

Stage::Stage(platform::Platform& platform)
    : platform_(platform),
      library_(std::make_unique<Library>(*this)),
      fonts_(std::make_unique<Fonts>()),
      compositor_(std::make_unique<Compositor>(platform)),
      playheads_(std::make_unique<Playheads>()),
      tweens_(std::make_unique<Tweens>(*this)),
      timers_(std::make_unique<Timers>(*this)),
      pointer_(std::make_unique<Pointer>(*this)),
      pace_origin_(Milliseconds()) {
  // Made in the body because the container's constructor receives this stage; in the initialiser
  // list it would run before the members declared after root_ had their values.
  root_ = Make<Container>();
  root_->SetName("root");
  root_->MarkOnStage(true);
}

// The objects go first, so that their destructors find the rest of the stage whole.
Stage::~Stage() {
  root_->MarkOnStage(false);
  root_->RemoveChildren();
  enter_frame_.Clear();
  exit_frame_.Clear();
  ReleaseRemoved();
}

Size Stage::size() const { return platform_.window().size(); }

double Stage::Milliseconds() const { return platform_.clock().Milliseconds(); }

void Stage::RunFrame() {
  WaitForFrame();

  std::vector<platform::Event> events;
  Dispatch([&] { events = platform_.Poll(); });
  for (const platform::Event& event : events) {
    Deliver(event);
    if (!running_) return;
  }

  timers_->RunDue();
  Dispatch([this] { tweens_->Advance(); });
  playheads_->Advance();
  enter_frame_.Raise();
  exit_frame_.Raise();
  pointer_->Refresh();
  Dispatch([this] { compositor_->Present(*root_); });
}

void Stage::WaitForFrame() {
  // Multiplying a count keeps rounding from piling up. From origin 0 the first frame is due at
  // 16.7 ms. Reached at 30, it runs late and the next stays due at 33.3; reached at 40, more than
  // a frame late, it moves the origin to 40 and the next is due at 56.7.
  const double due = pace_origin_ + static_cast<double>(++frames_paced_) * kFrameMilliseconds;
  const double now = Milliseconds();
  if (now > due + kFrameMilliseconds) {
    // Frames lost to a stall are not made up for.
    pace_origin_ = now;
    frames_paced_ = 0;
  } else {
    platform_.SleepUntil(due);
  }
}

void Stage::Deliver(const platform::Event& event) {
  std::visit(
      Overloaded{
          [this](const platform::MouseInput& input) {
            Dispatch([&] { mouse.Raise(input); });
            pointer_->Handle(input);
          },
          [this](const platform::TouchInput& input) {
            Dispatch([&] { touch.Raise(input); });
            pointer_->Handle(input);
          },
          [this](const platform::WheelInput& input) { Dispatch([&] { wheel.Raise(input); }); },
          [this](const platform::KeyInput& input) {
            const bool released = input.phase == platform::Phase::kRelease;
            Dispatch([&] { (released ? keyUp : keyDown).Raise(input.code); });
          },
          [this](platform::Notice notice) { Dispatch([&] { Deliver(notice); }); },
      },
      event);
}

void Stage::Deliver(platform::Notice notice) {
  switch (notice) {
    case platform::Notice::kResized:
      compositor_->Invalidate();
      return resized.Raise();
    case platform::Notice::kExposed:
      return compositor_->Invalidate();
    case platform::Notice::kActivated:
      return activated.Raise();
    case platform::Notice::kDeactivated:
      return deactivated.Raise();
    case platform::Notice::kExiting:
      running_ = false;
      return exiting.Raise();
  }
}

void Stage::Dispatch(const Action& action) {
  const DepthGuard depth(event_depth_);
  Guard(action);
  // The depth is still 1 here, so events dispatched by first scripts count as nested and do not
  // enter FinishEvent again.
  if (event_depth_ == 1) FinishEvent();
}

void Stage::Guard(const Action& action) {
  try {
    action();
  } catch (...) {
    if (!uncaughtError.hasListeners()) throw;
    uncaughtError.Raise(DescribeCurrentException());
  }
}

void Stage::FinishEvent() {
  // First scripts may remove objects, and destroying objects may bring new clips, so the two steps
  // alternate until neither has work left.
  while (playheads_->hasNewClips() || !removed_.empty()) {
    while (playheads_->hasNewClips()) Guard([this] { playheads_->StartNewClip(); });
    ReleaseRemoved();
  }
}

// A destructor may remove further objects.
void Stage::ReleaseRemoved() {
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

Image Stage::Screenshot(platform::Renderer& renderer) {
  return compositor_->Screenshot(*root_, renderer);
}

Subscription Stage::OnEnterFrame(Action action) {
  // RunFrame raises this signal outside Dispatch, so each listener runs as an outermost event of
  // its own.
  return enter_frame_.Listen([this, action = std::move(action)] { Dispatch(action); });
}

Subscription Stage::OnExitFrame(Action action) {
  return exit_frame_.Listen([this, action = std::move(action)] { Dispatch(action); });
}

}  // namespace stage
