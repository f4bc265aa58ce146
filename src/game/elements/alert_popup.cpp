#include "game/elements/alert_popup.h"

#include <utility>

#include "game/elements/textbox.h"
#include "game/level_functions.h"

namespace game {

AlertPopup::AlertPopup(stage::Stage& stage, std::string message) : Popup(stage, "Empty") {
  closeOnClickAnywhere = true;
  // Only now, so that the popup was measured empty and zooms around the centre.
  onOpenCallbackUser = [this, message = std::move(message)] {
    const auto box = context->CreateTextbox(message, {.textAsBitmap = false});
    box->SetPosition({0, -70});
    AddChild(box);
  };
}

PopupClass AlertPopup::Showing(std::string message) {
  return {"elements::AlertPopup",
          [message = std::move(message)] { return Make<AlertPopup>(message); }};
}

}  // namespace game
