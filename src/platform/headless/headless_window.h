#pragma once

#include <optional>
#include <vector>

#include "platform/event.h"
#include "platform/headless/options.h"
#include "platform/window.h"

namespace platform::headless {

// Keeps its size whatever the game asks for, so that a run has the size it was given.
class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(const Options& options, std::vector<Event>& events)
      : size_(options.window),
        screen_(options.screen),
        dots_per_inch_(options.dotsPerInch),
        events_(events) {}

  // As when the player drags its corner.
  void Resize(Size size) {
    size_ = size;
    events_.emplace_back(Notice::kResized);
  }
  // The renderer must outlive whatever draws with it. Null detaches it.
  void Attach(Renderer* renderer) { renderer_ = renderer; }

  Cursor cursor() const { return cursor_; }
  bool fullscreen() const { return fullscreen_; }
  const std::optional<Rect>& placement() const { return placement_; }

  Size size() const override { return size_; }
  Size screenSize() const override { return screen_; }
  double dotsPerInch() const override { return dots_per_inch_; }
  void Place(const Rect& on_screen) override { placement_ = on_screen; }
  void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
  void SetCursor(Cursor cursor) override { cursor_ = cursor; }
  Renderer* renderer() override { return renderer_; }

 private:
  Size size_;
  Size screen_;
  double dots_per_inch_;
  std::vector<Event>& events_;
  Renderer* renderer_ = nullptr;
  Cursor cursor_ = Cursor::kArrow;
  bool fullscreen_ = false;
  std::optional<Rect> placement_;
};

}  // namespace platform::headless
