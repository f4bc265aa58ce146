#pragma once

#include "game/scene/popup.h"

namespace game {

// The full credits, which scroll up the screen and close themselves at their end. A press speeds
// them up. Only when opened from the menu can the player close them sooner.
class CreditsRollPopup : public Popup {
 public:
  static PopupClass Class();

  explicit CreditsRollPopup(stage::Stage& stage);

 private:
  void Open();
  void Close();

  void LayOutColumns();
  // Its keys make way for headings, which are laid over it.
  void Translate(TextField& column);
  void AddHeading(const TextField& column, int at, std::string text);

  void Listen();
  void Scroll();
  void PlaceCloseButton();
  // In the units in which the credits are placed.
  Rect Screen() const;

  static constexpr double defScrollSpeed = 1.6;  // units in a display frame

  const Ref<Clip> credits;
  double scrollSpeed = defScrollSpeed;
  Subscriptions listening_;
};

}  // namespace game
