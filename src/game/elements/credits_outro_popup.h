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

  // Held by the layer it lies in: the picture holds the garden, which holds this popup.
  Weak<DisplayObject> snapshot_;
  Subscription links_;
};

}  // namespace game
