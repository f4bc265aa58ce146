#pragma once

#include <map>
#include <string>

#include "game/elements/menu/menu_view.h"

namespace game {

struct LanguageData;

// Every language under its own name, in its own script.
class LanguageView : public MenuView {
 public:
  LanguageView(stage::Stage& stage, MenuContent& content);

  // Switches all texts of the game, and stores the choice. An unknown code does nothing.
  void SelectLanguageButton(const std::string& language);

 private:
  Ref<Clip> CreateLanguageButton(const LanguageData& language);

  std::map<std::string, Ref<Shape>> marks_;  // by the language's code
};

}  // namespace game
