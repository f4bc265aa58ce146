#include "platform/sdl/frame_pacer.h"

namespace platform::sdl {
namespace {

// In nanoseconds: a lost frame must not hang the game.
constexpr GLuint64 kLongestWait = 1'000'000'000;

template <class Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

FramePacer::FramePacer() {
  if (!context_ || !SDL_GL_ExtensionSupported("GL_ARB_sync")) return;
  fence_sync_ = Find<FenceSync>("glFenceSync");
  client_wait_sync_ = Find<ClientWaitSync>("glClientWaitSync");
  delete_sync_ = Find<DeleteSync>("glDeleteSync");
  if (!client_wait_sync_ || !delete_sync_) fence_sync_ = nullptr;
}

FramePacer::~FramePacer() {
  if (!in_flight_) return;
  MakeCurrent();
  delete_sync_(in_flight_);
}

void FramePacer::Presented() {
  if (!fence_sync_) return;
  MakeCurrent();
  GLsync drawn = fence_sync_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (!in_flight_) {
    in_flight_ = drawn;
    return;
  }
  // The frame before this one must be drawn; this one may still be on its way.
  client_wait_sync_(in_flight_, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
  delete_sync_(in_flight_);
  in_flight_ = drawn;
}

// Another renderer's context may have become current since.
void FramePacer::MakeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

}  // namespace platform::sdl
