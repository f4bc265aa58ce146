#include "platform/sdl/offscreen_renderer.h"

#include "platform/sdl/gpu_renderer.h"

namespace platform::sdl {

Renderer& OffscreenRenderer::Gpu() {
  if (!gpu_) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // No one reads SDL's events here, so it must not turn Ctrl-C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    gpu_ = std::make_unique<GpuRenderer>(size_, SDL_WINDOW_HIDDEN);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  return *gpu_;
}

}  // namespace platform::sdl
