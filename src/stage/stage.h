#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "stage/base/signal.h"
#include "stage/base/types.h"

namespace stage {

class Compositor;
class Container;
class DisplayObject;
class Fonts;
class Library;
class Playheads;
class Pointer;
class Timers;
class Tweens;

struct UncaughtError {
  std::string message;
  std::string stackTrace;  // empty when what was thrown is no error object
};

// The display tree and the clock that drives it. One unit of the root is one pixel of the window.
class Stage {
 public:
  static constexpr double kFrameMilliseconds = 1000.0 / 60;

  explicit Stage(platform::Platform& platform);
  // Objects still on the display are destroyed without being told that they leave it.
  ~Stage();

  platform::Platform& platform() const { return platform_; }
  Container& root() const { return *root_; }
  Library& library() const { return *library_; }
  Fonts& fonts() const { return *fonts_; }
  Tweens& tweens() const { return *tweens_; }
  Timers& timers() const { return *timers_; }
  Pointer& pointer() const { return *pointer_; }
  Compositor& compositor() const { return *compositor_; }

  Size size() const;
  double Milliseconds() const;

  template <class T, class... Args>
  Ref<T> Make(Args&&... args) {
    return std::make_shared<T>(*this, std::forward<Args>(args)...);
  }

  // Waits for the next display frame and runs it: input, timers, tweens, playing clips, enterFrame,
  // exitFrame and, when the window has a renderer and something has changed, drawing.
  void RunFrame();
  // False once the platform has said that the application exits.
  bool running() const { return running_; }

  // Runs the action as one event: an error goes to uncaughtError, and afterwards the first scripts
  // of new clips run and the objects that left the display are let go. Inside another
  // event, that waits until the outermost one is over.
  void Dispatch(const Action& action);

  // Draws the tree as it stands, with a renderer other than the window's.
  Image Screenshot(platform::Renderer& renderer);

  // An error in one listener of these two does not keep the others from running.
  Subscription OnEnterFrame(Action action);
  Subscription OnExitFrame(Action action);

  Signal<const platform::TouchInput&> touch;  // before the pointer hears of it
  Signal<const platform::MouseInput&> mouse;  // likewise
  Signal<const platform::WheelInput&> wheel;
  Signal<int> keyDown;
  Signal<int> keyUp;
  Signal<> resized;
  Signal<> activated;
  Signal<> deactivated;
  Signal<> exiting;
  Signal<DisplayObject&> objectAdded;  // any object that has joined the display
  // Without a listener, the error leaves RunFrame.
  Signal<const UncaughtError&> uncaughtError;

 private:
  friend class Clip;
  friend class Container;
  friend class DisplayObject;

  void WaitForFrame();
  void Deliver(const platform::Event& event);
  void Deliver(platform::Notice notice);
  void Guard(const Action& action);
  void FinishEvent();
  void ReleaseRemoved();

  platform::Platform& platform_;
  std::unique_ptr<Library> library_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Compositor> compositor_;
  std::unique_ptr<Playheads> playheads_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Timers> timers_;
  std::unique_ptr<Pointer> pointer_;
  Ref<Container> root_;
  std::vector<Ref<DisplayObject>> removed_;  // kept until the event at hand is over
  Signal<> enter_frame_;
  Signal<> exit_frame_;

  std::uint64_t objects_made_ = 0;
  double pace_origin_;  // frames are due at whole multiples of their length from here
  std::int64_t frames_paced_ = 0;
  int event_depth_ = 0;
  bool running_ = true;
};

}  // namespace stage
