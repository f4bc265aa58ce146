#pragma once

#include <memory>

#include "platform/renderer.h"

namespace platform::sdl {

// The window's own renderer, without a window or a display: for screenshots and benchmarks. OpenGL
// is started by the first call, so one that is never used costs nothing.
class OffscreenRenderer final : public Renderer {
 public:
  explicit OffscreenRenderer(Size size) : size_(size) {}

  std::unique_ptr<Texture> Upload(const Image& image) override { return Gpu().Upload(image); }
  std::unique_ptr<Texture> Reserve(Size size) override { return Gpu().Reserve(size); }
  void UploadRows(Texture& texture, const Image& image, int first, int count) override {
    Gpu().UploadRows(texture, image, first, count);
  }
  void BeginFrame() override { Gpu().BeginFrame(); }
  void Draw(const Texture* texture, const Matrix& placement, Tint tint) override {
    Gpu().Draw(texture, placement, tint);
  }
  void PushClip(const Rect& area) override { Gpu().PushClip(area); }
  void PopClip() override { Gpu().PopClip(); }
  void BeginMasked(const Rect& area) override { Gpu().BeginMasked(area); }
  void EndMasked(const Texture* mask, const Matrix& placement, MaskMode mode) override {
    Gpu().EndMasked(mask, placement, mode);
  }
  Image ReadPixels() override { return Gpu().ReadPixels(); }
  void Present() override { Gpu().Present(); }

 private:
  Renderer& Gpu();

  Size size_;
  std::unique_ptr<Renderer> gpu_;
};

}  // namespace platform::sdl
