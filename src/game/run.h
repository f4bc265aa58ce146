#pragma once

#include <string_view>

#include "stage/stage.h"

// What the run in progress owns (see Game), for code anywhere in the game.
namespace game {

struct CallbackEvent;
struct GraphicsController;
struct Settings;

stage::Stage& theStage();
CallbackEvent& bus();
GraphicsController& layers();
Settings& settings();

inline stage::Tweens& tweens() { return theStage().tweens(); }

template <class T, class... Args>
stage::Ref<T> Make(Args&&... args) {
  return theStage().Make<T>(std::forward<Args>(args)...);
}

// One line of debug output.
inline void trace(std::string_view line) { theStage().platform().system().Trace(line); }

}  // namespace game
