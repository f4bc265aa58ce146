#pragma once

#include "platform/sdl/gpu_renderer.h"
#include "platform/window.h"

namespace platform::sdl {

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(Size size);

  // SDL measures windows and the mouse in points, which on a dense screen are several pixels.
  double pixelsPerPoint() const;

  Size size() const override { return renderer_->outputSize(); }
  Size screenSize() const override;
  double dotsPerInch() const override;
  void Place(const Rect& on_screen) override;
  void SetFullscreen(bool fullscreen) override;
  void SetCursor(Cursor cursor) override;
  Renderer* renderer() override { return renderer_.get(); }

 private:
  SDL_Window* window() const { return renderer_->window(); }
  SDL_Rect ScreenInPoints() const;

  std::unique_ptr<GpuRenderer> renderer_;
  CursorHandle hand_;
  Cursor cursor_ = Cursor::kArrow;
};

}  // namespace platform::sdl
