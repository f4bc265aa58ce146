/*
 * Gives scripted scenes short calls for work that other objects do. Secrets, prompts and snowfall
 * go to the scene's own parts and helpers, camera requests leave as events on the bus, and a
 * message opens as a popup on the current level. Callbacks are moved on to whoever will run them,
 * and no state is kept here.
 */
#include "game/custom_functions.h"

#include <utility>

#include "game/controllers/level_controller.h"
#include "game/elements/alert_popup.h"
#include "game/scene/prompt.h"
#include "game/scene/scene_parts.h"
#include "game/scene/tutorial_screen.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"

namespace game {

// Static, so it finds the scene through the controller's singleton; a level must be current when
// it is called.
void CustomFunctions::showMessage(std::string message, Action onCloseCallback) {
  LevelController::me->currentLevel->OpenPopup(
      AlertPopup::Showing(std::move(message)),
      {.onClose = std::move(onCloseCallback), .drawOutline = false, .fromMouse = false});
}

void CustomFunctions::OpenSecretOnClick(DisplayObject& button, PopupClass secretPopup,
                                        Action onClosePopupCallback) {
  parts().secrets.OpenOnClick(button, std::move(secretPopup), std::move(onClosePopupCallback));
}

Popup& CustomFunctions::OpenSecretPopup(const PopupClass& secretPopup,
                                        Action onClosePopupCallback) {
  return parts().secrets.Open(secretPopup, std::move(onClosePopupCallback));
}

void CustomFunctions::FoundSecret() { parts().secrets.Found(); }

void CustomFunctions::OpenPromptOnClick(Clip& restartBut, PopupReaction clickYesCallback,
                                        PromptOptions options) {
  ArmPrompt(*this, restartBut, std::move(clickYesCallback), std::move(options));
}

void CustomFunctions::ShowTutorialScreen() {
  // The flag is read here but not set, so a second call before it is set would add a second
  // screen.
  if (!SaveLoader::me->GetFlag("shownTutorial")) AddChild(Make<TutorialScreen>());
}

void CustomFunctions::RequestCamera(std::string_view name) {
  bus().MobileEvent.Execute(name, this);
}
void CustomFunctions::FollowObject(Clip& mc, double zoom) { bus().FollowObject.Execute(mc, zoom); }
void CustomFunctions::UnfollowObject() { bus().UnfollowObject.Execute(); }
void CustomFunctions::ResetZoom() { bus().ResetZoom.Execute(); }

void CustomFunctions::startSneeuw(int num) { parts().snowfall.Start(num); }
void CustomFunctions::stopSneeuw() { parts().snowfall.Stop(); }

void CustomFunctions::Update() {
  // An override replaces the inherited update, so the base has to be called by hand for its own
  // work to go on.
  LevelFunctions::Update();
  parts().snowfall.Update();
}

}  // namespace game
