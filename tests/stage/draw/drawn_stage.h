/*
 * Gives drawing tests a headless stage whose frames are rendered by Cairo in memory, so that
 * pixels can be read back and the renderer's work counted. The fixture attaches the counting
 * renderer to the window, and its helpers add objects under the root and run frames. The counters
 * are never reset, so tests compare running totals.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "stage/display/container.h"
#include "stage/display/shape.h"
#include "stage/draw/cairo_renderer.h"
#include "stage/stage.h"

namespace stage {

class CountingRenderer : public CairoRenderer {
 public:
  using CairoRenderer::CairoRenderer;

  std::unique_ptr<platform::Texture> Upload(const Image& image) override {
    ++uploads;
    uploadedPixels += image.pixels.size();
    return CairoRenderer::Upload(image);
  }
  // A texture filled by bands counts once.
  std::unique_ptr<platform::Texture> Reserve(Size size) override {
    ++uploads;
    return CairoRenderer::Reserve(size);
  }
  void UploadRows(platform::Texture& texture, const Image& image, int first, int count) override {
    // Widening before the multiplication keeps the product out of int arithmetic.
    uploadedPixels += static_cast<std::size_t>(count) * image.size.width;
    CairoRenderer::UploadRows(texture, image, first, count);
  }
  void BeginMasked(const Rect& area) override {
    ++maskedGroups;
    CairoRenderer::BeginMasked(area);
  }
  // Presenting only counts, as there is no screen to show the frame on; the pixels are read with
  // ReadPixels.
  void Present() override { ++frames; }

  int uploads = 0;
  int maskedGroups = 0;
  std::size_t uploadedPixels = 0;
  int frames = 0;
};

// A stage whose window of 200 by 100 pixels can be looked at.
class DrawnStage : public testing::Test {
 protected:
  static constexpr Size kWindow{200, 100};

  DrawnStage() { platform.window().Attach(&renderer); }

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    const auto object = stage.Make<T>(std::forward<Args>(args)...);
    stage.root().AddChild(object);
    return object;
  }

  Ref<Shape> AddRect(const Rect& rect, Color color) {
    const auto shape = Add<Shape>();
    shape->FillRect(rect, color);
    return shape;
  }

  // When nothing has changed the stage may skip drawing, and the pixels are then those of the last
  // frame drawn.
  Image NextFrame() {
    stage.RunFrame();
    return renderer.ReadPixels();
  }

  // Each call runs a whole frame, so it also advances the stage and may raise the counters. The
  // mask drops the alpha byte.
  Color ColorAt(int x, int y) { return NextFrame().At(x, y) & kWhite; }

  // Members are destroyed in reverse order, so the stage goes first, then the platform, and the
  // renderer outlives the window it is attached to.
  CountingRenderer renderer{kWindow};
  platform::headless::HeadlessPlatform platform{{.window = kWindow}};
  Stage stage{platform};
};

}  // namespace stage
