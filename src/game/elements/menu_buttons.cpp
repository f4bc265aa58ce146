#include "game/elements/menu_buttons.h"

#include "game/controllers/graphics_controller.h"
#include "game/elements/menu_content.h"

namespace game {

void MenuButtons::Start() {
  CustomFunctions::Start();
  layers().uiShowAll->AddChildAt(std::make_shared<MenuContent>(), 0);
}

bool MenuButtons::IsPositionOnMe(Point position) const {
  return settingsButton && settingsButton->BoundsOnStage().Contains(position);
}

}  // namespace game
