#pragma once

#include <utility>

#include "game/elements/textbox.h"

namespace game {

// Holds a text box that takes the pointer. Callers place and scale this, and arm `inner`.
class TextboxButton : public Clip {
 public:
  TextboxButton(stage::Stage& stage, Ref<Textbox> box) : Clip(stage), inner(std::move(box)) {
    inner->SetTakesPointer(true);
    AddChild(inner);
  }

  const Ref<Textbox> inner;
};

}  // namespace game
