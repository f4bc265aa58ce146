#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/renderer.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/handles.h"

namespace platform::sdl {

// Composites with OpenGL in a window of its own. SDL joins the quads that follow each other with
// the same texture into one draw call.
class GpuRenderer final : public Renderer {
 public:
  // Throws an Error of one line when there is no display or no OpenGL.
  GpuRenderer(Size window_size, Uint32 window_flags);

  SDL_Window* window() const { return window_.get(); }
  Size outputSize() const;

  std::unique_ptr<Texture> Upload(const Image& image) override;
  std::unique_ptr<Texture> Reserve(Size size) override;
  void UploadRows(Texture& texture, const Image& image, int first, int count) override;
  void BeginFrame() override;
  void Draw(const Texture* texture, const Matrix& placement, Tint tint) override;
  void PushClip(const Rect& area) override;
  void PopClip() override;
  void BeginMasked(const Rect& area) override;
  void EndMasked(const Texture* mask, const Matrix& placement, MaskMode mode) override;
  Image ReadPixels() override;
  void Present() override;

 private:
  TextureHandle MakeTexture(Size size, SDL_TextureAccess access);
  SDL_Texture* Unwrap(const Texture* texture) const;
  void DrawQuad(SDL_Texture* texture, const Matrix& placement, SDL_Color color,
                SDL_BlendMode blend);
  void ApplyClip();

  // Each of these works within the current clip.
  void OpenLayer();
  void CloseLayer(SDL_BlendMode blend);
  void TargetTopLayer();

  Subsystem video_{SDL_INIT_VIDEO};
  WindowHandle window_;
  RendererHandle renderer_;
  std::optional<FramePacer> pacer_;
  std::unique_ptr<Texture> white_;
  Size frame_;
  std::vector<Rect> clips_;  // on whole pixels; the first is the frame
  // As large as the frame, and kept for the frame after next: one set for each frame that may be
  // on its way. The first `open_layers_` of the frame's set are in use.
  std::array<std::vector<TextureHandle>, 2> layer_sets_;
  std::size_t layer_set_ = 0;
  std::size_t open_layers_ = 0;
};

}  // namespace platform::sdl
