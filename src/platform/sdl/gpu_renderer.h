#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/renderer.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/handles.h"

namespace platform::sdl {

// Composites with OpenGL in a window of its own. SDL joins the quads that follow each other with
// the same texture into one draw call. A frame's calls are kept until it ends, so that its masked
// groups can be drawn ahead of the rest (see Replay).
class GpuRenderer final : public Renderer {
 public:
  // Throws an Error of one line when there is no display or no OpenGL.
  GpuRenderer(Size window_size, Uint32 window_flags);
  ~GpuRenderer() override;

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
  void EndFrame() override;
  Image ReadPixels() override;
  void Present() override;

 private:
  struct GpuTexture;

  // A call of the frame, kept until it is all in.
  struct Step {
    enum class Kind { kDraw, kPushClip, kPopClip, kBeginMasked, kEndMasked } kind;
    const Texture* texture = nullptr;
    Matrix placement;
    Tint tint;
    Rect area;
    MaskMode mode = MaskMode::kInside;
  };

  // Draws the frame's steps that are not drawn yet.
  void Replay();
  // Before a texture goes, what draws it.
  void Forget(const Texture* texture);
  void DrawGroupsAhead(const std::vector<std::size_t>& groups);
  void Run(const Step& step);
  // The step that closes the group that the step opens; none if it is left open.
  std::size_t GroupEnd(std::size_t begin) const;

  void DrawNow(const Texture* texture, const Matrix& placement, Tint tint);
  void PushClipNow(const Rect& area);
  void PopClipNow();
  void BeginMaskedNow(const Rect& area);
  void EndMaskedNow(const Texture* mask, const Matrix& placement, MaskMode mode);
  // Masks the top layer's content, in the layer.
  void MaskTopLayer(const Texture* mask, const Matrix& placement, MaskMode mode);
  // Lays a masked layer down on the target below it, within the clip of its group.
  void LayDown(SDL_Texture* layer, const Matrix& mask_placement, MaskMode mode);

  TextureHandle MakeTexture(Size size, SDL_TextureAccess access);
  SDL_Texture* Unwrap(const Texture* texture) const;
  void DrawQuad(SDL_Texture* texture, const Matrix& placement, SDL_Color color,
                SDL_BlendMode blend);
  void ApplyClip();

  // Each of these works within the current clip.
  void OpenLayer();
  void OpenLayer(std::size_t index);
  void CloseLayer(SDL_BlendMode blend);
  void TargetTopLayer();
  SDL_Texture* Layer(std::size_t index);

  Subsystem video_{SDL_INIT_VIDEO};
  WindowHandle window_;
  RendererHandle renderer_;
  std::optional<FramePacer> pacer_;
  std::unique_ptr<Texture> white_;
  Size frame_;
  std::vector<Rect> clips_;  // on whole pixels; the first is the frame
  // As large as the frame, and kept for the frame after next: one set for each frame that may be
  // on its way. The first `groups_ahead_` of the frame's set hold the groups drawn ahead until
  // they are laid down; the layers opened in turn follow them until then.
  std::array<std::vector<TextureHandle>, 2> layer_sets_;
  std::size_t layer_set_ = 0;
  std::vector<std::size_t> open_layers_;  // of the frame's set, the top one last
  std::size_t groups_ahead_ = 0;
  std::vector<Step> steps_;
  bool drawing_ = false;   // whether the frame's steps have begun to be drawn
  std::size_t drawn_ = 0;  // of them
};

}  // namespace platform::sdl
