/*
 * Lists the display tree afresh for each frame, compares the list with the one last shown and
 * draws when they differ. Two texture caches stand side by side: the screen's, which goes when the
 * window's renderer does, and one on Cairo that serves the flattener, DrawInto and screenshots by
 * a CairoRenderer. Present lets the preloader advance before it looks for missing pictures, and
 * trims the caches once the frame is done.
 */
#include "stage/draw/compositor.h"

#include <optional>
#include <utility>

#include "stage/display/display_object.h"
#include "stage/draw/cairo_renderer.h"
#include "stage/draw/draw_context.h"
#include "stage/draw/flattener.h"
#include "stage/draw/preloader.h"
#include "stage/draw/texture_cache.h"
#include "stage/package/definitions.h"

namespace stage {
namespace {

constexpr std::size_t kWindowTextureBytes = 96 << 20;
constexpr std::size_t kCairoTextureBytes = 64 << 20;
// Half a second, after which a frame decodes what it still lacks.
constexpr int kMostFramesWaitingForPictures = 30;

Rect Whole(Size size) { return Rect::FromEdges(0, 0, size.width, size.height); }

void DrawFrame(const DrawList& list, TextureCache& textures, platform::Renderer& renderer) {
  textures.Load(list);
  renderer.BeginFrame();
  textures.Submit(list, renderer);
  renderer.EndFrame();
}

// What only a run with a picture on the screen needs.
struct Screen {
  Screen(platform::Renderer& window_renderer, platform::Workers& workers)
      : renderer(window_renderer),
        textures(renderer, kWindowTextureBytes, TextureCache::Kind::kStreamed),
        preloader(workers, textures) {}

  // The order matters: the textures are built on the renderer and the preloader on the textures,
  // and they are destroyed the other way round.
  platform::Renderer& renderer;
  TextureCache textures;
  Preloader preloader;
  DrawList next;  // kept for its capacity
  DrawList shown;
  bool upToDate = false;
  int framesWaited = 0;
};

}  // namespace

struct Compositor::State {
  explicit State(platform::Platform& platform)
      : window(platform.window()), workers(platform.workers()) {}

  // A headless window may gain or lose its renderer at any time.
  bool HasScreen() {
    // Textures belong to the renderer that made them, so a change of renderer drops the whole
    // Screen. The new one starts with upToDate false and no list shown.
    if (screen && &screen->renderer != window.renderer()) screen.reset();
    if (!screen && window.renderer()) screen.emplace(*window.renderer(), workers);
    return screen.has_value();
  }

  void ListTree(const DisplayObject& root, DrawList& list) {
    list.clear();
    DrawContext(list, flattener, {}, Whole(window.size())).DrawChild(root);
  }

  void Tidy() {
    flattener.Sweep();
    cairoTextures.Trim();
  }

  platform::Window& window;
  platform::Workers& workers;
  std::optional<Screen> screen;
  // These three are built in this order, each on a reference to the one before.
  CairoRenderer cairoUploader{Size{}};
  TextureCache cairoTextures{cairoUploader, kCairoTextureBytes};
  Flattener flattener{cairoTextures};
  bool waitForPictures = false;
};

Compositor::Compositor(platform::Platform& platform) : state_(std::make_unique<State>(platform)) {}

Compositor::~Compositor() = default;

bool Compositor::Present(const DisplayObject& root) {
  if (!state_->HasScreen()) return false;
  Screen& screen = *state_->screen;
  screen.preloader.Advance();
  state_->ListTree(root, screen.next);

  // Equal lists give equal pixels, so this comparison is what spares an unchanged frame.
  bool changed = !screen.upToDate || screen.next != screen.shown;
  if (changed && state_->waitForPictures) {
    const auto missing = screen.textures.Missing(screen.next);
    // Holds the frame back for 30 calls while pictures are missing; the 31st draws regardless.
    changed = missing.empty() || ++screen.framesWaited > kMostFramesWaitingForPictures;
    if (!changed) {
      screen.preloader.Hurry(missing);
      screen.upToDate = false;
    }
  }
  if (changed) {
    screen.framesWaited = 0;
    DrawFrame(screen.next, screen.textures, screen.renderer);
    screen.renderer.Present();
    if (!screen.textures.coarse().empty()) screen.preloader.Hurry(screen.textures.coarse());
    // What was drawn becomes the measure for the next frame, and both lists keep their memory.
    std::swap(screen.next, screen.shown);
    screen.upToDate = true;
  }
  // Lets go of the rasters before the caches are tidied. Those in `shown` stay referenced, so no
  // new raster can take the address of one and pass for it in the comparison.
  screen.next.clear();
  state_->Tidy();
  screen.textures.Trim();
  return changed;
}

void Compositor::Invalidate() {
  if (state_->screen) state_->screen->upToDate = false;
}

Image Compositor::Screenshot(const DisplayObject& root, platform::Renderer& renderer) {
  // A list of its own, so that Present still compares with what the window shows.
  DrawList list;
  state_->ListTree(root, list);
  // Textures must not outlive their renderer, of whose life we know nothing. Only Cairo's may.
  TextureCache for_this_once(renderer, 0);
  // A CairoTexture is a mere image, so what cairoUploader made can be drawn by another
  // CairoRenderer.
  DrawFrame(list, dynamic_cast<CairoRenderer*>(&renderer) ? state_->cairoTextures : for_this_once,
            renderer);
  state_->Tidy();
  return renderer.ReadPixels();
}

void Compositor::DrawInto(Image& image, const DisplayObject& object, const Matrix& placement) {
  DrawList list;
  // DrawObject rather than DrawChild, which would add the object's own transform and alpha and
  // leave out a hidden one.
  DrawContext(list, state_->flattener, placement, Whole(image.size)).DrawObject(object);
  // Comes before the image is moved away, so an Error thrown in loading leaves the caller's image
  // as it was.
  state_->cairoTextures.Load(list);
  CairoRenderer renderer(std::move(image));
  state_->cairoTextures.Submit(list, renderer);
  image = std::move(renderer).TakePixels();
  state_->cairoTextures.Trim();
}

void Compositor::Prepare(std::span<const PictureData> pictures) {
  if (state_->HasScreen()) state_->screen->preloader.Add(pictures);
}

void Compositor::Release(std::span<const PictureData> pictures) {
  // The Cairo cache is there with or without a screen, so it is served before the early return.
  for (const PictureData& picture : pictures) state_->cairoTextures.Drop(picture);
  if (!state_->screen) return;
  // The preloader works with the same cache, so its work is cancelled before the pictures are
  // dropped from it.
  state_->screen->preloader.Cancel(pictures);
  for (const PictureData& picture : pictures) state_->screen->textures.Drop(picture);
}

void Compositor::WaitForPictures(bool wait) { state_->waitForPictures = wait; }

bool Compositor::preparing() const { return state_->screen && state_->screen->preloader.busy(); }

}  // namespace stage
