#pragma once

#include "game/elements/menu/menu_view.h"

namespace game {

// Who made the game, links to their pages, and the way to the full credits.
class InfoView : public MenuView {
 public:
  InfoView(stage::Stage& stage, MenuContent& content);

 private:
  Ref<Clip> AddCreditsBlock();
  Ref<TextboxButton> AddButtonUnder(double top, const std::string& key);
};

}  // namespace game
