#pragma once

#include <string>

#include "game/scene/popup.h"

namespace game {

class TextboxButton;

// The last screen of the game, over a blurred picture of the garden. Only playing again closes it.
class CreditsOutroPopup : public Popup {
 public:
  static PopupClass Class();

  explicit CreditsOutroPopup(stage::Stage& stage);

 private:
  void Open();
  void Close();

  void FreezeGarden();
  void AddButtons();
  Ref<TextboxButton> AddButtonAt(const std::string& placeholder, const std::string& key);
  void PlayAgain();

  Ref<DisplayObject> snapshot_;
  Subscription links_;
};

}  // namespace game
