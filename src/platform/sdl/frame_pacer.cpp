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

void FramePacer::Presented() {
  if (!fence_sync_) return;
  // Another renderer's context may have become current since.
  if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
  GLsync drawn = fence_sync_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (!drawn) return;
  client_wait_sync_(drawn, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
  delete_sync_(drawn);
}

}  // namespace platform::sdl
