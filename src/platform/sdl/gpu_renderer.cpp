#include "platform/sdl/gpu_renderer.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/sdl/driver_threads.h"

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver's global tables would count as leaks once it is unloaded, so it stays loaded.
extern "C" int dlclose(void*) noexcept { return 0; }
// SDL starts D-Bus along with the display, and D-Bus does not free all when there is no bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
#endif

namespace platform::sdl {
namespace {

struct GpuTexture final : Texture {
  explicit GpuTexture(TextureHandle texture) : handle(std::move(texture)) {}
  TextureHandle handle;
};

// Colours are premultiplied, so they take the same factors as alpha.
SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                    SDL_BLENDOPERATION_ADD);
}
const SDL_BlendMode kOver = Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode kKeepInside = Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
const SDL_BlendMode kKeepOutside = Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

constexpr SDL_Color kUntinted{255, 255, 255, 255};
constexpr SDL_Color kTransparent{0, 0, 0, 0};

// Whatever lies outside 0 to 1 is cut off; NaN counts as 0.
float Unit(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
Uint8 ToByte(float unit) { return static_cast<Uint8>(unit * 255 + 0.5f); }

SDL_Color Premultiplied(float red, float green, float blue, float alpha) {
  return {ToByte(Unit(red) * alpha), ToByte(Unit(green) * alpha), ToByte(Unit(blue) * alpha),
          ToByte(alpha)};
}

Matrix Covering(Size size) { return Matrix::Scaling(size.width, size.height); }

// The pixels whose centres lie in the area, as the driver fills them for a quad over it. A row
// that the clip lets through but the quad misses would keep what the mask should have cut.
Rect CoveredPixels(const Rect& area) {
  const auto edge = [](double at) { return std::ceil(at - 0.5); };
  return Rect::FromEdges(edge(area.x), edge(area.y), edge(area.right()), edge(area.bottom()));
}

}  // namespace

GpuRenderer::GpuRenderer(Size window_size, Uint32 window_flags) {
  if (!video_.running()) throw Failure("There is no display to show the game on");

  // SDL's software renderer has neither premultiplied blending nor a linear filter.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  LeaveTheGameACore();
  window_.reset(SDL_CreateWindow("Halvermoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 window_size.width, window_size.height,
                                 window_flags | SDL_WINDOW_OPENGL));
  if (window_) renderer_.reset(SDL_CreateRenderer(window(), -1, 0));
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), kOver) != 0) {
    throw Failure("The game needs OpenGL, which this display does not offer");
  }
  pacer_.emplace();
  white_ = Upload(Image({1, 1}, 0xffffffff));
  BeginFrame();
}

Size GpuRenderer::outputSize() const {
  Size size;
  SDL_GL_GetDrawableSize(window(), &size.width, &size.height);
  return size;
}

std::unique_ptr<Texture> GpuRenderer::Upload(const Image& image) {
  if (image.pixels.empty()) return Upload(Image({1, 1}));
  TextureHandle texture = MakeTexture(image.size, SDL_TEXTUREACCESS_STATIC);
  if (SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.size.width * 4) != 0) {
    throw Failure("Cannot fill a texture");
  }
  return std::make_unique<GpuTexture>(std::move(texture));
}

std::unique_ptr<Texture> GpuRenderer::Reserve(Size size) {
  if (size.width <= 0 || size.height <= 0) return nullptr;
  return std::make_unique<GpuTexture>(MakeTexture(size, SDL_TEXTUREACCESS_STATIC));
}

void GpuRenderer::UploadRows(Texture& texture, const Image& image, int first, int count) {
  const SDL_Rect rows{0, first, image.size.width, count};
  const std::uint32_t* from =
      image.pixels.data() + static_cast<std::size_t>(first) * image.size.width;
  if (SDL_UpdateTexture(static_cast<GpuTexture&>(texture).handle.get(), &rows, from,
                        image.size.width * 4) != 0) {
    throw Failure("Cannot fill a texture");
  }
}

void GpuRenderer::BeginFrame() {
  // An error may have left the last frame unfinished.
  open_layers_ = 0;
  const Size size = outputSize();
  if (std::exchange(frame_, size) != size) layer_sets_ = {};
  // The frame before may still be on its way, and its layers with it.
  layer_set_ = 1 - layer_set_;
  clips_ = {Covering(frame_).Map(Rect{0, 0, 1, 1})};
  TargetTopLayer();
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void GpuRenderer::Draw(const Texture* texture, const Matrix& placement, Tint tint) {
  const float alpha = Unit(tint.alpha);
  if (alpha == 0) return;
  DrawQuad(Unwrap(texture), placement, Premultiplied(tint.red, tint.green, tint.blue, alpha),
           kOver);
  if (tint.red <= 1 && tint.green <= 1 && tint.blue <= 1) return;

  // A vertex colour stops at 1. The rest is added by a second quad that covers nothing.
  SDL_Color excess = Premultiplied(tint.red - 1, tint.green - 1, tint.blue - 1, alpha);
  excess.a = 0;
  DrawQuad(Unwrap(texture), placement, excess, kOver);
}

void GpuRenderer::PushClip(const Rect& area) {
  const Rect within = clips_.back().Intersection(area);
  clips_.push_back(Rect::FromEdges(std::round(within.x), std::round(within.y),
                                   std::round(within.right()), std::round(within.bottom())));
  ApplyClip();
}

void GpuRenderer::PopClip() {
  clips_.pop_back();
  ApplyClip();
}

void GpuRenderer::BeginMasked(const Rect& area) {
  PushClip(area);
  OpenLayer();
}

void GpuRenderer::EndMasked(const Texture* mask, const Matrix& placement, MaskMode mode) {
  const bool upright = placement.b == 0 && placement.c == 0;
  if (mode == MaskMode::kOutside) {
    DrawQuad(Unwrap(mask), placement, kUntinted, kKeepOutside);
  } else if (upright) {
    // What lies beyond the mask's own quad goes when the layer is laid down within it: each layer
    // more makes the driver wait twice for what it has yet to draw.
    DrawQuad(Unwrap(mask), placement, kUntinted, kKeepInside);
    PushClip(CoveredPixels(placement.Map(Rect{0, 0, 1, 1})));
  } else {
    // By way of a layer, so that what lies beyond the mask's own quad goes too.
    OpenLayer();
    DrawQuad(Unwrap(mask), placement, kUntinted, kOver);
    CloseLayer(kKeepInside);
  }
  CloseLayer(kOver);
  if (mode == MaskMode::kInside && upright) PopClip();
  PopClip();
}

Image GpuRenderer::ReadPixels() {
  Image image(frame_);
  const SDL_Rect all{0, 0, frame_.width, frame_.height};
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                           frame_.width * 4) != 0) {
    throw Failure("Cannot read the frame");
  }
  return image;
}

void GpuRenderer::Present() {
  SDL_RenderPresent(renderer_.get());
  pacer_->Presented();
}

TextureHandle GpuRenderer::MakeTexture(Size size, SDL_TextureAccess access) {
  TextureHandle texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, access,
                                          size.width, size.height));
  if (!texture) throw Failure("Cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* GpuRenderer::Unwrap(const Texture* texture) const {
  return static_cast<const GpuTexture*>(texture ? texture : white_.get())->handle.get();
}

void GpuRenderer::DrawQuad(SDL_Texture* texture, const Matrix& placement, SDL_Color color,
                           SDL_BlendMode blend) {
  // To SDL an empty clip means none at all.
  if (clips_.back().empty()) return;
  const auto corner = [&](float u, float v) {
    const Point at = placement.Map(Point{u, v});
    return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, color, {u, v}};
  };
  const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  static constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), kTriangles.data(),
                     kTriangles.size());
}

void GpuRenderer::ApplyClip() {
  const Rect& clip = clips_.back();
  const SDL_Rect pixels{static_cast<int>(clip.x), static_cast<int>(clip.y),
                        static_cast<int>(clip.width), static_cast<int>(clip.height)};
  SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void GpuRenderer::OpenLayer() {
  if (open_layers_ == layer_sets_[layer_set_].size()) {
    layer_sets_[layer_set_].push_back(MakeTexture(frame_, SDL_TEXTUREACCESS_TARGET));
  }
  ++open_layers_;
  TargetTopLayer();
  DrawQuad(Unwrap(nullptr), Covering(frame_), kTransparent, SDL_BLENDMODE_NONE);
}

void GpuRenderer::CloseLayer(SDL_BlendMode blend) {
  SDL_Texture* layer = layer_sets_[layer_set_][--open_layers_].get();
  TargetTopLayer();
  DrawQuad(layer, Covering(frame_), kUntinted, blend);
}

void GpuRenderer::TargetTopLayer() {
  SDL_SetRenderTarget(renderer_.get(),
                      open_layers_ ? layer_sets_[layer_set_][open_layers_ - 1].get() : nullptr);
  // A layer counts its rows from the other edge than the window does, yet SDL works the scissor out
  // anew only when the clip changes. So the same clip must be set as a new one.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  ApplyClip();
}

}  // namespace platform::sdl
