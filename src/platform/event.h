#pragma once

#include <variant>

#include "platform/geometry.h"

namespace platform {

enum class Phase { kPress, kMove, kRelease };

// Positions are pixels of the window.
struct MouseInput {
  Phase phase;
  Point position;
};

// A finger raises no MouseInput; the stage lets the first one down work the pointer.
struct TouchInput {
  Phase phase;
  Point position;
  int id;
};

struct WheelInput {
  Point position;
  double delta;  // lines, positive away from the user; 3 to a notch
};

// Letters and digits carry the ASCII codes of their capitals.
enum KeyCode : int {
  kKeyControl = 17,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
};

struct KeyInput {
  Phase phase;
  int code;
};

enum class Notice { kResized, kExposed, kActivated, kDeactivated, kExiting };

using Event = std::variant<MouseInput, TouchInput, WheelInput, KeyInput, Notice>;

}  // namespace platform
