#pragma once

#include <vector>

#include "game/elements/menu/menu_view.h"

namespace game {

class ResetRow;

// A tile for each garden, which starts it once the player has come that far.
class LevelsView : public MenuView {
 public:
  LevelsView(stage::Stage& stage, MenuContent& content);

  void OnOpen();
  void UpdateLevels();

 private:
  Ref<Clip> CreateLevelButton(int position);
  void EvenOutName(TextField& name);
  void Choose(int position);

  std::vector<Ref<Clip>> levelIcons;
  Ref<ResetRow> reset_row_;
};

}  // namespace game
