#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "stage/base/signal.h"
#include "stage/base/types.h"

namespace stage {

class Container;
class DisplayObject;
class Fonts;
class Library;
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

  platform::Platform& platform() const;
  Container& root() const;
  Library& library() const;
  Fonts& fonts() const;
  Tweens& tweens() const;
  Timers& timers() const;
  Pointer& pointer() const;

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
  bool running() const;

  // Runs the action as one event: an error goes to uncaughtError, and afterwards the first scripts
  // of new clips run and the objects that left the display are let go.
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
};

}  // namespace stage
