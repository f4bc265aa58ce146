/*
 * Stands between the game and a real renderer, counting the frames begun and adding up the time
 * spent inside Present. Both totals run on until a Take method hands them over and sets them back
 * to zero, so the caller decides which span they cover. FrameMeter takes and drops them when a
 * frame begins, then reads them when it has ended.
 */
#pragma once

#include <chrono>
#include <memory>
#include <utility>

#include "platform/renderer.h"

namespace bench {

// Passes everything on, and keeps apart the time that the driver takes to show a frame, which is no
// work of the game's own.
class TimedRenderer final : public platform::Renderer {
 public:
  // Only a reference is kept, so the inner renderer must outlive this one.
  explicit TimedRenderer(platform::Renderer& inner) : inner_(inner) {}

  // Since the last call.
  double TakePresentMilliseconds() { return std::exchange(present_milliseconds_, 0); }
  int TakeFramesBegun() { return std::exchange(frames_begun_, 0); }
  // Looks without resetting, so FrameMeter can ask whether a frame was drawn and still take the
  // count afterwards.
  int framesBegun() const { return frames_begun_; }

  std::unique_ptr<platform::Texture> Upload(const platform::Image& image) override {
    return inner_.Upload(image);
  }
  // Reserve, UploadRows and EndFrame have bodies in the base class. Without these overrides the
  // code would still compile, but the inner renderer would not hear of the calls.
  std::unique_ptr<platform::Texture> Reserve(platform::Size size) override {
    return inner_.Reserve(size);
  }
  void UploadRows(platform::Texture& texture, const platform::Image& image, int first,
                  int count) override {
    inner_.UploadRows(texture, image, first, count);
  }
  void BeginFrame() override {
    ++frames_begun_;
    inner_.BeginFrame();
  }
  void Draw(const platform::Texture* texture, const platform::Matrix& placement,
            platform::Tint tint) override {
    inner_.Draw(texture, placement, tint);
  }
  void PushClip(const platform::Rect& area) override { inner_.PushClip(area); }
  void PopClip() override { inner_.PopClip(); }
  void BeginMasked(const platform::Rect& area) override { inner_.BeginMasked(area); }
  void EndMasked(const platform::Texture* mask, const platform::Matrix& placement,
                 platform::MaskMode mode) override {
    inner_.EndMasked(mask, placement, mode);
  }
  void EndFrame() override { inner_.EndFrame(); }
  platform::Image ReadPixels() override { return inner_.ReadPixels(); }
  void Present() override {
    const auto begun = std::chrono::steady_clock::now();
    inner_.Present();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - begun;
    // Added, not assigned, so that several presents between two takes all count.
    present_milliseconds_ += taken.count();
  }

 private:
  platform::Renderer& inner_;
  double present_milliseconds_ = 0;
  int frames_begun_ = 0;
};

}  // namespace bench
