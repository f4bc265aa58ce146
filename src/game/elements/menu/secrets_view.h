#pragma once

#include <vector>

#include "game/elements/menu/menu_view.h"

namespace game {

// The gallery: for each garden a lock, or the picture of its secret, which opens again when tapped.
class SecretsView : public MenuView {
 public:
  SecretsView(stage::Stage& stage, MenuContent& content);

  void UpdateAchievements();
  bool FoundAll() const { return CountFound() == GardenCount(); }
  bool FoundAny() const { return CountFound() > 0; }

 private:
  struct Tile {
    Ref<DisplayObject> secretIcon;  // null when the package has no such secret
    Ref<Clip> lock;
  };

  Ref<Clip> CreateSecretButton(int index);
  void AddBottomRow(double top);
  void UpdateBottomRow();
  bool IsFound(int index) const;
  int CountFound() const;

  std::vector<Tile> secretIcons;
  Ref<TextboxButton> reset_;
  Ref<TextboxButton> prize_;
};

}  // namespace game
