#pragma once

#include <string>
#include <string_view>

#include "game/level_functions.h"

namespace game {

struct PromptOptions {
  ActiveCheck isActiveCheck;
  PopupReaction onOpen;
  bool closeOnYes = true;
};

// What this game adds to a scripted scene: secrets, prompts, messages and camera requests.
class CustomFunctions : public LevelFunctions {
 public:
  using LevelFunctions::LevelFunctions;

  // Shown on the scene in play. A text that is no translation key shows as it is.
  static void showMessage(std::string message, Action onCloseCallback = {});

  void OpenSecretOnClick(DisplayObject& button, PopupClass secretPopup,
                         Action onClosePopupCallback = {});
  Popup& OpenSecretPopup(const PopupClass& secretPopup, Action onClosePopupCallback = {});
  void FoundSecret();

  void OpenPromptOnClick(Clip& restartBut, PopupReaction clickYesCallback,
                         PromptOptions options = {});
  void ShowTutorialScreen();

  // Heard by the camera of touch devices; on desktops nothing listens.
  void RequestCamera(std::string_view name);
  void FollowObject(Clip& mc, double zoom = 1);
  void UnfollowObject();
  void ResetZoom();

  void startSneeuw(int num = 8);
  void stopSneeuw();

  void Update() override;
};

}  // namespace game
