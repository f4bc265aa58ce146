/*
 * Fits layers, popups and texts to the device's screen. The constructor places the fixed layers
 * once and registers two listeners: one enlarges certain popups as they open, the other exchanges
 * a text's key for that of its touch wording.
 */
#include "game/controllers/mobile_controller.h"

#include <algorithm>

#include "game/controllers/graphics_controller.h"
#include "game/scene/popup.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/language_class.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

void PlaceFixedLayers() {
  const Rect device = settings().rectDevice;
  const Rect fit = Helper::FitRect(rectGame, device, Helper::Fit::kShowAll);
  for (const auto& layer :
       {layers().popups, layers().debug, layers().uiFill, layers().uiShowAll2}) {
    PlaceOn(*layer, fit);
  }
  layers().uiShowAll->SetScale(fit.width / WIDTH);
  // Width and height are scaled separately, so this layer's design area takes the device's
  // proportions.
  layers().bars->SetScale(device.width / WIDTH, device.height / HEIGHT);
}

// Sends the zoom with which the popup is about to open to a larger size, still centred.
void Enlarge(const Popup& popup, double factor) {
  // Changes the goals of tweens already running on the popup's parent, so the opening zoom must
  // have been set up before this.
  for (const auto& tween : tweens().Of(*popup.parent())) {
    stage::TweenGoal& goal = tween->goal();
    if (goal.scale) goal.scale = factor;
    if (goal.scaleX) goal.scaleX = goal.scaleY = factor;
    // In an area 1000 wide, a popup of 400 at factor 1.5 takes 600 and starts at 200. One wider
    // than the area starts at 0, not at a negative x.
    if (goal.x) goal.x = std::max(WIDTH - factor * popup.width(), 0.0) / 2;
    if (goal.y) goal.y = std::max(HEIGHT - factor * popup.height(), 0.0) / 2;
  }
}

void EnlargeIfHardToRead(const Popup& popup) {
  if (popup.qualifiedName == "popupklaagbrief") Enlarge(popup, 1.3);
  if (popup.qualifiedName == "PopupResetPrompt") Enlarge(popup, 1.5);
}

std::string TouchWordingOf(const std::string& key) {
  const std::string touch_key = key + "_touch";
  // A translation equal to its key counts as none, and the plain key is then kept.
  return LanguageClass::me->GetTranslation(touch_key) != touch_key ? touch_key : key;
}

}  // namespace

MobileController::MobileController() : Singleton(this) {
  listening_ += bus().openedPopup.Register(EnlargeIfHardToRead);
  listening_ += bus().prePopulateTextfield.Register(TouchWordingOf);
  PlaceFixedLayers();
}

}  // namespace game
