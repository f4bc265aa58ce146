#pragma once

#include "platform/geometry.h"
#include "platform/renderer.h"

namespace platform {

enum class Cursor { kArrow, kHand, kHidden };

// Sizes and places are in real pixels, also on a high-density screen.
class Window {
 public:
  virtual ~Window() = default;

  virtual Size size() const = 0;
  virtual Size screenSize() const = 0;
  virtual double dotsPerInch() const = 0;

  // A change of size that follows from these two arrives as a Resized event.
  virtual void Place(const Rect& on_screen) = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;

  virtual void SetCursor(Cursor cursor) = 0;

  // Null where nothing is shown, as in a headless run.
  virtual Renderer* renderer() = 0;
};

}  // namespace platform
