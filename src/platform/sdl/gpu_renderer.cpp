#include "platform/sdl/gpu_renderer.h"

#include <algorithm>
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

// A frame's steps point at the textures that they draw until they are drawn.
struct GpuRenderer::GpuTexture final : Texture {
  GpuTexture(GpuRenderer& owner, TextureHandle texture)
      : renderer(owner), handle(std::move(texture)) {}
  ~GpuTexture() override { renderer.Forget(this); }
  GpuRenderer& renderer;
  TextureHandle handle;
};

namespace {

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

GpuRenderer::~GpuRenderer() {
  steps_.clear();
  white_.reset();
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
  return std::make_unique<GpuTexture>(*this, std::move(texture));
}

std::unique_ptr<Texture> GpuRenderer::Reserve(Size size) {
  if (size.width <= 0 || size.height <= 0) return nullptr;
  return std::make_unique<GpuTexture>(*this, MakeTexture(size, SDL_TEXTUREACCESS_STATIC));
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
  open_layers_.clear();
  groups_ahead_ = 0;
  steps_.clear();
  drawing_ = false;
  drawn_ = 0;
  const Size size = outputSize();
  if (std::exchange(frame_, size) != size) layer_sets_ = {};
  // The frame before may still be on its way, and its layers with it.
  layer_set_ = 1 - layer_set_;
}

void GpuRenderer::Draw(const Texture* texture, const Matrix& placement, Tint tint) {
  steps_.push_back(
      {.kind = Step::Kind::kDraw, .texture = texture, .placement = placement, .tint = tint});
}

void GpuRenderer::PushClip(const Rect& area) {
  steps_.push_back({.kind = Step::Kind::kPushClip, .area = area});
}

void GpuRenderer::PopClip() { steps_.push_back({.kind = Step::Kind::kPopClip}); }

void GpuRenderer::BeginMasked(const Rect& area) {
  steps_.push_back({.kind = Step::Kind::kBeginMasked, .area = area});
}

void GpuRenderer::EndMasked(const Texture* mask, const Matrix& placement, MaskMode mode) {
  steps_.push_back(
      {.kind = Step::Kind::kEndMasked, .texture = mask, .placement = placement, .mode = mode});
}

void GpuRenderer::EndFrame() { Replay(); }

Image GpuRenderer::ReadPixels() {
  Replay();
  Image image(frame_);
  const SDL_Rect all{0, 0, frame_.width, frame_.height};
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                           frame_.width * 4) != 0) {
    throw Failure("Cannot read the frame");
  }
  return image;
}

void GpuRenderer::Present() {
  Replay();
  SDL_RenderPresent(renderer_.get());
  pacer_->Presented();
}

// The driver waits, before it draws from a layer, until it has drawn all that came before the
// layer: drawn in place, a masked group behind a garden kept the game waiting for the garden, 20 to
// 40 ms on five cores when a second layer followed. So the outermost groups, the first two, are
// drawn ahead of the frame, each into a layer of its own, and only laid down in their places: their
// content does not depend on what lies behind them, and the driver draws them while it is handed
// the rest of the frame.
void GpuRenderer::Replay() {
  if (std::exchange(drawing_, true)) {
    // Steps after a read of the frame, or after a texture that they drew went, follow in place.
    for (; drawn_ < steps_.size(); ++drawn_) Run(steps_[drawn_]);
    return;
  }
  constexpr std::size_t kMostGroupsAhead = 2;
  std::vector<std::size_t> ahead;
  for (std::size_t index = 0; index < steps_.size() && ahead.size() < kMostGroupsAhead; ++index) {
    if (steps_[index].kind != Step::Kind::kBeginMasked) continue;
    const std::size_t end = GroupEnd(index);
    if (end == steps_.size()) break;
    ahead.push_back(index);
    index = end;
  }
  DrawGroupsAhead(ahead);

  clips_ = {Covering(frame_).Map(Rect{0, 0, 1, 1})};
  TargetTopLayer();
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  std::size_t next = 0;
  for (std::size_t index = 0; index < steps_.size(); ++index) {
    if (next < ahead.size() && index == ahead[next]) {
      const std::size_t end = GroupEnd(index);
      PushClipNow(steps_[index].area);
      LayDown(Layer(next++), steps_[end].placement, steps_[end].mode);
      PopClipNow();
      index = end;
      // The groups left in place take their layers from the first again, as many as they nest: a
      // layer each would hold one more as large as the frame for every group of the frame.
      if (next == ahead.size()) groups_ahead_ = 0;
    } else {
      Run(steps_[index]);
    }
  }
  drawn_ = steps_.size();
}

void GpuRenderer::Forget(const Texture* texture) {
  if (std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(drawn_), steps_.end(),
                  [texture](const Step& step) { return step.texture == texture; })) {
    Replay();
  }
}

void GpuRenderer::DrawGroupsAhead(const std::vector<std::size_t>& groups) {
  groups_ahead_ = groups.size();
  clips_ = {Covering(frame_).Map(Rect{0, 0, 1, 1})};
  std::size_t next = 0;
  for (std::size_t index = 0; index < steps_.size() && next < groups.size(); ++index) {
    const Step& step = steps_[index];
    if (index == groups[next]) {
      const std::size_t end = GroupEnd(index);
      PushClipNow(step.area);
      OpenLayer(next++);
      for (std::size_t inside = index + 1; inside < end; ++inside) Run(steps_[inside]);
      MaskTopLayer(steps_[end].texture, steps_[end].placement, steps_[end].mode);
      open_layers_.pop_back();
      PopClipNow();
      index = end;
      continue;
    }
    // Only the clips around the groups count here: no group before them is left in place.
    if (step.kind == Step::Kind::kPushClip) PushClipNow(step.area);
    if (step.kind == Step::Kind::kPopClip) PopClipNow();
  }
}

void GpuRenderer::Run(const Step& step) {
  switch (step.kind) {
    case Step::Kind::kDraw:
      return DrawNow(step.texture, step.placement, step.tint);
    case Step::Kind::kPushClip:
      return PushClipNow(step.area);
    case Step::Kind::kPopClip:
      return PopClipNow();
    case Step::Kind::kBeginMasked:
      return BeginMaskedNow(step.area);
    case Step::Kind::kEndMasked:
      return EndMaskedNow(step.texture, step.placement, step.mode);
  }
}

std::size_t GpuRenderer::GroupEnd(std::size_t begin) const {
  int depth = 0;
  for (std::size_t index = begin; index < steps_.size(); ++index) {
    if (steps_[index].kind == Step::Kind::kBeginMasked) ++depth;
    if (steps_[index].kind == Step::Kind::kEndMasked && --depth == 0) return index;
  }
  return steps_.size();
}

void GpuRenderer::DrawNow(const Texture* texture, const Matrix& placement, Tint tint) {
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

void GpuRenderer::PushClipNow(const Rect& area) {
  const Rect within = clips_.back().Intersection(area);
  clips_.push_back(Rect::FromEdges(std::round(within.x), std::round(within.y),
                                   std::round(within.right()), std::round(within.bottom())));
  ApplyClip();
}

void GpuRenderer::PopClipNow() {
  // More pops than pushes would leave no frame to clip to.
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

void GpuRenderer::BeginMaskedNow(const Rect& area) {
  PushClipNow(area);
  OpenLayer();
}

void GpuRenderer::EndMaskedNow(const Texture* mask, const Matrix& placement, MaskMode mode) {
  if (open_layers_.empty()) return;
  MaskTopLayer(mask, placement, mode);
  const std::size_t layer = open_layers_.back();
  open_layers_.pop_back();
  TargetTopLayer();
  LayDown(Layer(layer), placement, mode);
  PopClipNow();
}

void GpuRenderer::MaskTopLayer(const Texture* mask, const Matrix& placement, MaskMode mode) {
  const bool upright = placement.b == 0 && placement.c == 0;
  if (mode == MaskMode::kOutside) {
    DrawQuad(Unwrap(mask), placement, kUntinted, kKeepOutside);
  } else if (upright) {
    // What lies beyond the mask's own quad goes when the layer is laid down within it: each layer
    // more makes the driver wait twice for what it has yet to draw.
    DrawQuad(Unwrap(mask), placement, kUntinted, kKeepInside);
  } else {
    // By way of a layer, so that what lies beyond the mask's own quad goes too.
    OpenLayer();
    DrawQuad(Unwrap(mask), placement, kUntinted, kOver);
    CloseLayer(kKeepInside);
  }
}

void GpuRenderer::LayDown(SDL_Texture* layer, const Matrix& mask_placement, MaskMode mode) {
  const bool within_mask =
      mode == MaskMode::kInside && mask_placement.b == 0 && mask_placement.c == 0;
  if (within_mask) PushClipNow(CoveredPixels(mask_placement.Map(Rect{0, 0, 1, 1})));
  DrawQuad(layer, Covering(frame_), kUntinted, kOver);
  if (within_mask) PopClipNow();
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
  OpenLayer(groups_ahead_ + std::ranges::count_if(open_layers_, [this](std::size_t layer) {
              return layer >= groups_ahead_;
            }));
}

void GpuRenderer::OpenLayer(std::size_t index) {
  open_layers_.push_back(index);
  TargetTopLayer();
  DrawQuad(Unwrap(nullptr), Covering(frame_), kTransparent, SDL_BLENDMODE_NONE);
}

void GpuRenderer::CloseLayer(SDL_BlendMode blend) {
  SDL_Texture* layer = Layer(open_layers_.back());
  open_layers_.pop_back();
  TargetTopLayer();
  DrawQuad(layer, Covering(frame_), kUntinted, blend);
}

void GpuRenderer::TargetTopLayer() {
  SDL_SetRenderTarget(renderer_.get(), open_layers_.empty() ? nullptr : Layer(open_layers_.back()));
  // A layer counts its rows from the other edge than the window does, yet SDL works the scissor out
  // anew only when the clip changes. So the same clip must be set as a new one.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  ApplyClip();
}

SDL_Texture* GpuRenderer::Layer(std::size_t index) {
  std::vector<TextureHandle>& layers = layer_sets_[layer_set_];
  while (layers.size() <= index) layers.push_back(MakeTexture(frame_, SDL_TEXTUREACCESS_TARGET));
  return layers[index].get();
}

}  // namespace platform::sdl
