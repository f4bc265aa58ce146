/*
 * Builds the gear and two rows of buttons, holds them at a steady size along the screen's edges,
 * and opens and closes the menu. Start makes and places the buttons first and adds the menu
 * content last. A tap on the gear runs ToggleMenu, which leads to TweenIn or TweenOut; these move
 * the rows and call OnOpen, DropInLevels and OnClose of the content. Bus events can also close the
 * menu, hide the buttons or ask for a new layout. The open state is kept both in menuOpen here and
 * in the content's isOpen, and the two change together within TweenIn and TweenOut.
 */
#include "game/elements/menu_buttons.h"

#include <array>
#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/fader.h"
#include "game/elements/menu/button_row.h"
#include "game/elements/menu_content.h"
#include "game/main.h"
#include "game/miscLogic/level_transition.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/save_loader.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr double kButtonScale = 0.75;
constexpr double kRestingGearAlpha = 0.7;
constexpr double kUnselectedAlpha = 0.6;
constexpr double kFadeSeconds = 0.4;
constexpr char kExitPrompt[] = "exit";

struct ViewButton {
  std::string_view view;
  std::string_view symbol;

  // "levels" gives "levelsButton". AddViewButtons names the button with it and resetButtons finds
  // it again by it, so the name must be built in this one place.
  std::string name() const { return std::string(view) + "Button"; }
};

// The order has to match MenuContent's holders, because the views slide to the side on which their
// buttons stand.
constexpr std::array<ViewButton, 5> kViewButtons{{{kLevelsView, "LevelsButton"},
                                                  {kAchievementsView, "AchievementsButton"},
                                                  {kHelpView, "HelpButton"},
                                                  {kLanguageView, "LanguageIconMC"},
                                                  {kInfoView, "InfoButton"}}};

double ScaleForDevice() {
  if (!settings().MOBILE) return 1.3;
  return Helper::IsTablet() ? 3 : 2.75;
}

// The sound toggle shows frame 1 for on and frame 2 for off.
void Flip(Clip& toggle) { toggle.StopAt(toggle.currentFrame() == 1 ? 2 : 1); }

}  // namespace

// iconMargeSides is computed from staticScale, so staticScale must stay declared before it. A
// phone gets 35 * 2.75 / 1.2, about 80 pixels, and a desktop 35.
MenuButtons::MenuButtons()
    : Singleton(this),
      staticScale(ScaleForDevice()),
      iconMargeSides(settings().MOBILE ? 35 * staticScale / 1.2 : 35),
      iconMargeBetween(settings().MOBILE ? 42 : 40),
      settingsMc(Make<Container>()),
      top_row_(std::make_unique<ButtonRow>(ButtonRow::Leader::kLeftmost)),
      bottom_row_(std::make_unique<ButtonRow>(ButtonRow::Leader::kRightmost)) {
  listening_ += bus().scaledContent.Register([this] { Layout(); });
  listening_ += bus().createdLevel.Register([this](LevelFunctions& scene) {
    settingsMc->SetVisible(!dynamic_cast<LevelTransition*>(&scene));
  });
  listening_ += bus().MenuToggled.Register(
      [this](bool start_screen_shown) { settingsMc->SetVisible(!start_screen_shown); });
  listening_ += bus().DebugGameReset.Register([this] { TweenOut(); });
  listening_ += bus().CompletedLevel.Register([this] { TweenOut(); });
}

// Defined here because the header only declares ButtonRow, and unique_ptr needs the whole type to
// delete it.
MenuButtons::~MenuButtons() = default;

void MenuButtons::Start() {
  CustomFunctions::Start();
  AddChild(settingsMc);
  AddGear();
  AddViewButtons();
  AddSoundButton();
  if (!settings().MOBILE) {
    AddFullscreenButton();
    AddExitButton();
  }
  Layout();

  // MenuContent::FreeArea asks for the gear's bottom edge, so the gear must be made and laid out
  // before the content starts.
  menuContent = std::make_shared<MenuContent>();
  menuContent->Hide();
  layers().uiShowAll->AddChildAt(menuContent, 0);
}

Ref<Clip> MenuButtons::AddButton(std::string_view symbol, std::string name) {
  const auto button = Make<Clip>(symbol);
  button->SetName(std::move(name));
  button->SetScale(kButtonScale);
  button->Stop();
  settingsMc->AddChild(button);
  return button;
}

void MenuButtons::ArmSwitch(Clip& button, Action reaction) {
  OnClickButton(button, std::move(reaction), kPermanent);
  ValuesOf(button).ClickSound.reset();
}

void MenuButtons::PlaySwitchSound(bool on) {
  PlaySound(on ? "ClickOnWav"_sound : "ClickOffWav"_sound, SoundController::uiVol);
}

void MenuButtons::AddGear() {
  settingsButton = AddButton("SettingsButton", "settingsButton");
  settingsButton->SetAlpha(kRestingGearAlpha);
  ArmSwitch(*settingsButton, [this] { ToggleMenu(); });

  listening_ += settingsButton->pointer().over.Listen([this] {
    if (!cinematicBarsPresent) FadeGearTo(1);
  });
  // While the menu is open the gear stays bright, even when the pointer leaves it.
  listening_ += settingsButton->pointer().out.Listen([this] {
    if (!cinematicBarsPresent && !menuOpen) FadeGearTo(kRestingGearAlpha);
  });
  listening_ += bus().LockInteraction.Register(
      [this](bool locked) { FadeGearTo(locked ? 0 : kRestingGearAlpha); });
  // Only ToggleMenu turns the gear. A menu closed by an event, such as CompletedLevel, leaves it
  // at 45 degrees, so a new level sets it upright.
  listening_ += bus().createdLevel.Register([this] { settingsButton->SetRotation(0); });
}

void MenuButtons::FadeGearTo(double alpha) {
  tweens().To(*settingsButton, kFadeSeconds, {.alpha = alpha});
}

void MenuButtons::ToggleMenu() {
  // Read before the branches, since TweenIn and TweenOut change isOpen, and the rotation below
  // still needs the old answer.
  const bool opening = !menuContent->isOpen;
  PlaySwitchSound(opening);
  if (opening) {
    TweenIn();
  } else {
    TweenOut();
  }
  tweens().To(*settingsButton, 0.3, {.rotation = opening ? 45 : 0},
              {.ease = stage::ease::BackOut()});
}

void MenuButtons::AddViewButtons() {
  for (const ViewButton& each : kViewButtons) {
    const Ref<Clip> button = AddButton(each.symbol, each.name());
    const auto choose = [this, view = each.view] {
      resetButtonsAndSetButtonState(view);
      // A tap on the button of the current view must not start its slide again.
      if (menuContent->currentView != view) menuContent->SetToView(view);
    };
    OnClickButton(*button, choose, kPermanent);
    top_row_->Add(button);
  }
}

void MenuButtons::AddSoundButton() {
  const Ref<Clip> button = AddButton("SoundToggle", "soundButton");
  if (!SaveLoader::me->GetFlag("soundEnabled", /*when_absent=*/true)) Flip(*button);
  // The picture flips first, and the click sound follows the picture, not the setting: when sound
  // goes off, the setting changes only 0.1 seconds later. When sound comes on, the setting changes
  // at once, so that the click can be heard.
  ArmSwitch(*button, [this, &toggle = *button] {
    Flip(toggle);
    if (settings().SOUND_ENABLED) {
      // The click is to be heard before the silence.
      Helper::SetTimer(0.1, [] { Main::me->ToggleSound(); });
    } else {
      Main::me->ToggleSound();
    }
    PlaySwitchSound(toggle.currentFrame() == 1);
  });
  bottom_row_->Add(button);
}

void MenuButtons::AddFullscreenButton() {
  const Ref<Clip> button = AddButton("FullscreenToggle", "fullscreenButton");
  if (SaveLoader::me->GetFlag("fullscreenEnabled")) Flip(*button);
  ArmSwitch(*button, [this, &toggle = *button] {
    Flip(toggle);
    Main::me->ToggleFullscreen();
    // Saved after the toggle, so that the store gets the new state.
    SaveLoader::me->SetData("fullscreenEnabled", settings().FULLSCREEN);
    PlaySwitchSound(settings().FULLSCREEN);
  });
  bottom_row_->Add(button);
}

void MenuButtons::AddExitButton() {
  exit_button_ = AddButton("ExitButton", "exitButton");
  const auto quit = [] {
    Fader::me->Transition([] {
      bus().CloseApplication.Execute();
      theStage().platform().system().Exit();
    });
  };
  const auto dress = [](Popup& prompt) {
    prompt.SetName(kExitPrompt);
    prompt.GetClip("icon").StopAt(2);
  };
  // The prompt stays up after a yes, while the fader covers the screen; CloseApplication is sent
  // before the exit so that its listeners still run.
  OpenPromptOnClick(*exit_button_, quit, {.onOpen = dress, .closeOnYes = false});
  bottom_row_->Add(exit_button_);
}

// Puts the container in the top right corner, the top row in the middle, and the bottom row in the
// middle on desktops but at the left on mobile devices. Scale and position of the container come
// first, because the GlobalToLocal calls for the rows depend on them.
void MenuButtons::Layout() {
  const Rect inside = settings().rectDevice.Inflated(-iconMargeSides);
  // Dividing by the parent's scale cancels it: with a parent at 0.5, a desktop gets 2.6, which is
  // 1.3 on the screen.
  SetScale(staticScale / parent()->scaleX());
  settingsMc->SetPosition(GlobalToLocal({inside.right(), inside.y}));

  const double middle = inside.center().x;
  top_row_->CenterOn(settingsMc->GlobalToLocal({middle, inside.y}), iconMargeBetween);
  const Point bottom{settings().MOBILE ? inside.x : middle, inside.bottom()};
  bottom_row_->CenterOn(settingsMc->GlobalToLocal(bottom), iconMargeBetween);
}

double MenuButtons::LocalY(double stage_y) const {
  return settingsMc->GlobalToLocal({0, stage_y}).y;
}

void MenuButtons::TweenIn() {
  Main::me->canPanAndZoom = false;
  menuOpen = true;
  // OnOpen hides the views and must come before DropInLevels, which shows the levels view again.
  menuContent->OnOpen();
  resetButtonsAndSetButtonState(kLevelsView);

  top_row_->FlyIn(LocalY(-iconMargeSides), /*delay=*/0);
  bottom_row_->FlyIn(LocalY(settings().rectDevice.height + iconMargeSides), /*delay=*/0.3);

  // A fade-out may still be running from a quick close, and its onComplete would hide the content
  // that is now opening.
  tweens().KillOf(*menuContent);
  menuContent->Show();
  menuContent->SetAlpha(0);
  tweens().To(*menuContent, kFadeSeconds, {.alpha = 1});
  menuContent->DropInLevels();
  bus().OpenedMenu.Execute();
}

void MenuButtons::TweenOut() {
  // Several events call this whether the menu is open or not. The exchange lets only the first
  // call after an opening through, so ClosedMenu is sent once for each opening.
  if (!std::exchange(menuOpen, false)) return;
  Main::me->canPanAndZoom = true;
  menuContent->OnClose();

  top_row_->FlyOut(LocalY(-iconMargeSides));
  bottom_row_->FlyOut(LocalY(settings().rectDevice.height + iconMargeSides));

  tweens().KillOf(*menuContent);
  tweens().To(*menuContent, kFadeSeconds, {.alpha = 0},
              {.onComplete = [&content = *menuContent] { content.Hide(); }});
  bus().ClosedMenu.Execute();
}

// Handles the innermost thing first: the exit prompt, then a popup of the content, then the menu,
// then the exit button. On a desktop with nothing open, one press therefore brings up the prompt
// and a second one confirms it. Going through the click callbacks gives the same sounds and turns
// as a tap. Without an exit button, as on mobile devices, the last case does nothing.
void MenuButtons::NotifyEscPressed() {
  if (Popup* const prompt = GetTopPopup(); prompt && prompt->name() == kExitPrompt) {
    ExecuteClickCallback(prompt->Get("butYes"));
  } else if (menuContent->IsPopupOpen()) {
    menuContent->ClosePopup();
  } else if (menuOpen) {
    ExecuteClickCallback(*settingsButton);
  } else if (exit_button_) {
    ExecuteClickCallback(*exit_button_);
  }
}

bool MenuButtons::IsPositionOnMe(Point position) const {
  return settingsButton->BoundsOnStage().Contains(position);
}

double MenuButtons::GetBottomButton() const {
  return settingsButton->Get("button").BoundsOnStage().bottom();
}

void MenuButtons::resetButtons() {
  for (const ViewButton& each : kViewButtons)
    settingsMc->Get(each.name()).SetAlpha(kUnselectedAlpha);
}

void MenuButtons::resetButtonsAndSetButtonState(std::string_view view) {
  resetButtons();
  // The name depends on the view alone, so the symbol can stay empty here.
  settingsMc->Get(ViewButton{view}.name()).SetAlpha(1);
}

}  // namespace game
