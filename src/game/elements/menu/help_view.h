#pragma once

#include "game/elements/menu/menu_view.h"

namespace game {

// How to play, and where to turn when stuck.
class HelpView : public MenuView {
 public:
  HelpView(stage::Stage& stage, MenuContent& content);

 private:
  Ref<TextboxButton> AddLinkButton(const std::string& key, std::string_view icon, Action open);
  void Layout();

  const Ref<TextField> instructions_;
  const Ref<Container> block_;  // a caption over the row
  const Ref<Container> row_;
  Ref<TextboxButton> walkthrough_;
  Ref<TextboxButton> chat_;
};

}  // namespace game
