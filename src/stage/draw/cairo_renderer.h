#pragma once

#include <memory>

#include "platform/renderer.h"
#include "stage/base/types.h"

namespace stage {

class Canvas;

// Composites on the processor, into an image. Its textures serve every renderer of this class.
class CairoRenderer : public platform::Renderer {
 public:
  // Until BeginFrame, drawing goes over what the image holds.
  explicit CairoRenderer(Image canvas);
  explicit CairoRenderer(Size size) : CairoRenderer(Image(size)) {}
  ~CairoRenderer() override;

  std::unique_ptr<platform::Texture> Upload(const Image& image) override;
  std::unique_ptr<platform::Texture> Reserve(Size size) override;
  void UploadRows(platform::Texture& texture, const Image& image, int first, int count) override;

  void BeginFrame() override;
  void Draw(const platform::Texture* texture, const Matrix& placement, Tint tint) override;
  void PushClip(const Rect& area) override;
  void PopClip() override;
  void BeginMasked(const Rect& area) override;
  void EndMasked(const platform::Texture* mask, const Matrix& placement,
                 platform::MaskMode mode) override;
  Image ReadPixels() override;
  void Present() override {}

  // ReadPixels without the copy.
  Image TakePixels() &&;

 private:
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace stage
