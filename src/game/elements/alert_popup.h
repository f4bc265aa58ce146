#pragma once

#include <string>

#include "game/scene/popup.h"

namespace game {

// A message in a text box, which any press closes.
class AlertPopup : public Popup {
 public:
  // The message is a translation key, or else shown as it is.
  AlertPopup(stage::Stage& stage, std::string message);

  static PopupClass Showing(std::string message);
};

}  // namespace game
