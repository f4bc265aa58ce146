#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/custom_functions.h"
#include "game/tools/singleton.h"

namespace game {

class ButtonRow;
class MenuContent;

// The gear that floats over every scene, and the buttons around the open menu. Joining the display,
// it builds the menu content.
class MenuButtons : public CustomFunctions, public Singleton<MenuButtons> {
 public:
  MenuButtons();
  ~MenuButtons() override;

  void Start() override;

  // Open and close the menu.
  void TweenIn();
  void TweenOut();
  void NotifyEscPressed();

  // Whether the point of the stage lies on the gear, even a hidden one.
  bool IsPositionOnMe(Point position) const;
  // The gear's bottom edge on the stage.
  double GetBottomButton() const;

  void resetButtons();
  void resetButtonsAndSetButtonState(std::string_view view);

  // This game's buttons are the same on every device, and none of them gives hints.
  void ApplyMobileSettings() {}
  void ShowHintButton(bool) {}
  static constexpr bool showingHintButton = false;

  bool menuOpen = false;
  Ref<MenuContent> menuContent;
  Ref<Clip> settingsButton;

 private:
  Ref<Clip> AddButton(std::string_view symbol, std::string name);
  // For a button that makes its own sound.
  void ArmSwitch(Clip& button, Action reaction);
  void PlaySwitchSound(bool on);

  void AddGear();
  void AddViewButtons();
  void AddSoundButton();
  void AddFullscreenButton();
  void AddExitButton();
  void ToggleMenu();
  void FadeGearTo(double alpha);

  void Layout();
  // The height on the stage, in the units in which the buttons are placed.
  double LocalY(double stage_y) const;

  const double staticScale;     // of the buttons on the screen, whatever the window's size
  const double iconMargeSides;  // pixels
  const double iconMargeBetween;
  const Ref<Container> settingsMc;
  const std::unique_ptr<ButtonRow> top_row_;
  const std::unique_ptr<ButtonRow> bottom_row_;
  Ref<Clip> exit_button_;  // desktops only
  Subscriptions listening_;
};

}  // namespace game
