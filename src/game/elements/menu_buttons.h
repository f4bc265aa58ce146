#pragma once

#include "game/custom_functions.h"
#include "game/tools/singleton.h"

namespace game {

// The gear button and the buttons around the menu. Joining the display, it builds the menu content.
class MenuButtons : public CustomFunctions, public Singleton<MenuButtons> {
 public:
  MenuButtons() : Singleton(this) {}

  void Start() override;

  void NotifyEscPressed() {}
  void ApplyMobileSettings() {}
  void ShowHintButton(bool) {}
  // Whether the point of the stage lies on the gear button.
  bool IsPositionOnMe(Point position) const;

  bool menuOpen = false;
  Ref<Clip> settingsButton;
};

}  // namespace game
