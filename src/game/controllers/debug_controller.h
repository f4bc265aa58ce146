#pragma once

#include <string_view>

#include "game/controllers/debug/debug_buttons.h"
#include "game/controllers/debug/key_shortcuts.h"
#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

// The debug overlay and the keyboard's shortcuts. It exists only in debug mode.
class DebugController : public Singleton<DebugController> {
 public:
  DebugController();

  void SetTextStep(std::string_view text);
  void SetTextDescription(std::string_view text);
  static void ToggleVisiblity();

  const Ref<TextField> debugTextStep;
  const Ref<TextField> debugTextStepDescr;

 private:
  DebugButtons buttons_;
  KeyShortcuts keys_;
};

}  // namespace game
