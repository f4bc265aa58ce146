#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/error.h"

// Ownership of what the C libraries hand out.
namespace platform::sdl {

template <auto kDestroy>
struct Destroyer {
  void operator()(auto* object) const { kDestroy(object); }
};

template <class Object, auto kDestroy>
using Handle = std::unique_ptr<Object, Destroyer<kDestroy>>;

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using CursorHandle = Handle<SDL_Cursor, SDL_FreeCursor>;

// The problem, with SDL's reason for its latest failure.
inline Error Failure(const std::string& problem) {
  return Error(problem + " (" + SDL_GetError() + ")");
}

// Keeps a part of SDL running, if it could be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace platform::sdl
