/*
 * Empties SDL's event queue in one call and returns what the game can use, in order. Each raw
 * event goes through a Translator, which picks a conversion by type and gives nothing for what is
 * to be ignored. Positions come out in the window's pixels, whether SDL gave them in points or,
 * for fingers, as fractions of the window.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include <optional>

namespace platform::sdl {
namespace {

constexpr double kLinesPerNotch = 3;

std::optional<int> KeyCodeOf(const SDL_Keysym& key) {
  // By their place, because some layouts need Shift for the digits.
  if (key.scancode == SDL_SCANCODE_0) return '0';
  // These scancodes follow each other from 1 to 9, with 0 after 9, hence its own case above. The 3
  // key gives '1' + 2, which is '3'.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return '1' + (key.scancode - SDL_SCANCODE_1);
  }
  // Letters go by the layout instead. SDL's symbol is the small letter with or without Shift, the
  // code the capital: 'c' gives 'C'.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);

  static constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
      {SDLK_LCTRL, kKeyControl}, {SDLK_RCTRL, kKeyControl}, {SDLK_ESCAPE, kKeyEscape},
      {SDLK_SPACE, kKeySpace},   {SDLK_LEFT, kKeyLeft},     {SDLK_UP, kKeyUp},
      {SDLK_RIGHT, kKeyRight},   {SDLK_DOWN, kKeyDown}};
  for (const auto& [symbol, code] : kNamedKeys) {
    if (symbol == key.sym) return code;
  }
  return std::nullopt;
}

std::optional<Event> FromKey(const SDL_KeyboardEvent& key) {
  const std::optional<int> code = KeyCodeOf(key.keysym);
  // A key held down gives one press, not one for each repeat.
  if (!code || key.repeat) return std::nullopt;
  return KeyInput{key.type == SDL_KEYDOWN ? Phase::kPress : Phase::kRelease, *code};
}

std::optional<Event> FromWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    // SDL sends this for every change of size, and a second event, RESIZED, for those from
    // outside; that one is left out, so a change is not told twice.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Notice::kResized;
    case SDL_WINDOWEVENT_EXPOSED:
      return Notice::kExposed;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Notice::kActivated;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Notice::kDeactivated;
    default:
      return std::nullopt;
  }
}

struct Translator {
  Size window;
  double pixelsPerPoint;

  // With 2 pixels to a point, (100, 50) becomes (200, 100).
  Point InPixels(int x, int y) const { return {x * pixelsPerPoint, y * pixelsPerPoint}; }

  std::optional<Event> FromButton(const SDL_MouseButtonEvent& button, Phase phase) const {
    if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return MouseInput{phase, InPixels(button.x, button.y)};
  }

  // SDL's value for an unknown device is below DIRECT, so such a finger still counts as one on the
  // screen.
  std::optional<Event> FromFinger(const SDL_TouchFingerEvent& finger, Phase phase) const {
    // A finger on a touchpad is not on the picture; it moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL gives 0 to 1 across the window: 0.5 in a window 1280 pixels wide is 640.
    return TouchInput{phase, Point{finger.x * window.width, finger.y * window.height},
                      static_cast<int>(finger.fingerId)};
  }

  std::optional<Event> From(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        return MouseInput{Phase::kMove, InPixels(event.motion.x, event.motion.y)};
      case SDL_MOUSEBUTTONDOWN:
        return FromButton(event.button, Phase::kPress);
      case SDL_MOUSEBUTTONUP:
        return FromButton(event.button, Phase::kRelease);
      case SDL_MOUSEWHEEL:
        // A purely sideways scroll has no vertical part and is dropped. Fractions of a notch
        // count: 0.5 gives 1.5 lines.
        if (event.wheel.preciseY == 0) return std::nullopt;
        return WheelInput{InPixels(event.wheel.mouseX, event.wheel.mouseY),
                          event.wheel.preciseY * kLinesPerNotch};
      case SDL_FINGERDOWN:
        return FromFinger(event.tfinger, Phase::kPress);
      case SDL_FINGERMOTION:
        return FromFinger(event.tfinger, Phase::kMove);
      case SDL_FINGERUP:
        return FromFinger(event.tfinger, Phase::kRelease);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return FromKey(event.key);
      case SDL_WINDOWEVENT:
        return FromWindow(event.window);
      case SDL_QUIT:
        return Notice::kExiting;
      default:
        return std::nullopt;
    }
  }
};

// Finger moves are another type of event and do not count, since each finger's path matters on its
// own.
bool IsMouseMove(const Event& event) {
  const auto* mouse = std::get_if<MouseInput>(&event);
  return mouse && mouse->phase == Phase::kMove;
}

}  // namespace

std::vector<Event> TakeEvents(Size window_pixels, double pixels_per_point) {
  const Translator translator{window_pixels, pixels_per_point};
  std::vector<Event> events;
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    const std::optional<Event> event = translator.From(raw);
    if (!event) continue;
    // Of moves in a row only the last stays, but a press or release between them keeps them apart:
    // move, move, press, move, move becomes move, press, move, so the press still follows the move
    // that led to it. Ignored events never reach the list and do not part two moves.
    if (IsMouseMove(*event) && !events.empty() && IsMouseMove(events.back())) events.pop_back();
    events.push_back(*event);
  }
  return events;
}

}  // namespace platform::sdl
