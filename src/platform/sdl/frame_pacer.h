#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

namespace platform::sdl {

// Lets a present return only once the OpenGL driver has drawn the frame before, so that one frame
// at most is on its way: a graphics card works on it while the game makes the next. A driver that
// draws on threads of its own, such as Mesa's llvmpipe, would otherwise take frames as fast as they
// come and keep each one, with every texture it uses, until it is drawn: gigabytes when nothing
// else makes presenting wait, as with a window that is not on a screen. Its threads would also take
// the cores from the game's next frame.
class FramePacer {
 public:
  // Call with the renderer's context current. Without fences it paces nothing.
  FramePacer();
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // Call after each present.
  void Presented();

 private:
  using FenceSync = GLsync(APIENTRY*)(GLenum, GLbitfield);
  using ClientWaitSync = GLenum(APIENTRY*)(GLsync, GLbitfield, GLuint64);
  using DeleteSync = void(APIENTRY*)(GLsync);

  SDL_Window* window_ = SDL_GL_GetCurrentWindow();
  SDL_GLContext context_ = SDL_GL_GetCurrentContext();
  FenceSync fence_sync_ = nullptr;
  ClientWaitSync client_wait_sync_ = nullptr;
  DeleteSync delete_sync_ = nullptr;
  GLsync in_flight_ = nullptr;  // the fence after the last frame presented

  void MakeCurrent();
};

}  // namespace platform::sdl
