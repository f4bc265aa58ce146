/*
 * Presents the SDL window that GpuRenderer owns as a Window measured in pixels. SDL places and
 * sizes windows in points, so pixelsPerPoint is the one factor by which the other methods convert,
 * multiplying on the way out and dividing on the way in. The hints must be set before the renderer
 * is made, since SDL reads the video driver hint when video starts.
 */
#include "platform/sdl/sdl_window.h"

#include <utility>

namespace platform::sdl {
namespace {

constexpr Size kSmallest{320, 200};
constexpr float kUsualDotsPerInch = 96;

void SetHints() {
  // Left to itself, SDL would go on without a display and play to no one.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  // With both translations off, a finger arrives only as touch and a mouse only as mouse, so no
  // press counts twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The game keeps its own 60 frames a second; it is the desktop's compositor that stops tearing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

SdlWindow::SdlWindow(Size size) {
  SetHints();
  renderer_ = std::make_unique<GpuRenderer>(size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  SDL_SetWindowMinimumSize(window(), kSmallest.width, kSmallest.height);
  // Nothing is typed, and an input method would swallow keys.
  SDL_StopTextInput();
}

// 1920 pixels across 960 points give 2. A width of 0 gives 1, so that Place can divide by the
// result.
double SdlWindow::pixelsPerPoint() const {
  int points = 0;
  SDL_GetWindowSize(window(), &points, nullptr);
  return points > 0 ? static_cast<double>(size().width) / points : 1;
}

Size SdlWindow::screenSize() const {
  const SDL_Rect screen = ScreenInPoints();
  return {Round(screen.w * pixelsPerPoint()), Round(screen.h * pixelsPerPoint())};
}

double SdlWindow::dotsPerInch() const {
  float dots = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window()), &dots, nullptr, nullptr);
  // A failed query leaves 0, which the usual density replaces.
  return dots > 0 ? dots : kUsualDotsPerInch;
}

// The place is relative to the display the window is on, whose own origin need not be 0. At scale
// 2, x = 100 lands 50 points right of that display's left edge.
void SdlWindow::Place(const Rect& on_screen) {
  const SDL_Rect screen = ScreenInPoints();
  const double scale = pixelsPerPoint();
  SDL_SetWindowSize(window(), Round(on_screen.width / scale), Round(on_screen.height / scale));
  SDL_SetWindowPosition(window(), screen.x + Round(on_screen.x / scale),
                        screen.y + Round(on_screen.y / scale));
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::SetCursor(Cursor cursor) {
  // The new cursor is stored and the old one compared, so repeating the same cursor costs no SDL
  // call.
  if (std::exchange(cursor_, cursor) == cursor) return;
  SDL_SetCursor(cursor == Cursor::kHand && hand_ ? hand_.get() : SDL_GetDefaultCursor());
  SDL_ShowCursor(cursor == Cursor::kHidden ? SDL_DISABLE : SDL_ENABLE);
}

SDL_Rect SdlWindow::ScreenInPoints() const {
  SDL_Rect bounds{};
  // The index is negative on failure; the first display then stands in.
  SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window()), 0), &bounds);
  return bounds;
}

}  // namespace platform::sdl
