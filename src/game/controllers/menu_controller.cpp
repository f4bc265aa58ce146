/*
 * Creates the start screen, shows and hides it, and removes it when another scene takes over.
 * GotoMenu announces the screen with the same events that LevelController sends for its scenes, so
 * MakeWayFor also runs for the start screen itself and has to tell the two cases apart.
 */
#include "game/controllers/menu_controller.h"

#include "game/controllers/graphics_controller.h"
#include "game/elements/fader.h"
#include "game/miscLogic/start_screen.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"

namespace game {

MenuController::MenuController()
    : Singleton(this),
      listening_(
          bus().preCreatedLevel.Register([this](LevelFunctions& scene) { MakeWayFor(scene); })) {}

MenuController::~MenuController() = default;

StartScreen& MenuController::GotoMenu(const SceneClass& start_screen_class) {
  DestroyMenu();
  const auto screen = menuItem = std::dynamic_pointer_cast<StartScreen>(start_screen_class());
  // For another class the cast gives null, and menuItem is then null too, so no wrong screen is
  // kept.
  if (!screen) throw Error("The start screen's class is no StartScreen");
  LevelFunctions::levelMe = screen.get();
  bus().preCreatedLevel.Execute(*screen);
  layers().menu->AddChild(screen);
  bus().createdLevel.Execute(*screen);
  return *screen;
}

void MenuController::DestroyMenu() {
  const Ref<StartScreen> screen = menuItem;
  if (!screen) return;
  screen->RemoveFromParent();
  menuItem.reset();
  // When a new scene has caused the removal, levelMe already points to that scene and must stay.
  if (LevelFunctions::levelMe == screen.get()) LevelFunctions::levelMe = nullptr;
}

void MenuController::ToggleMenu() {
  const Ref<StartScreen> screen = menuItem;
  if (!screen) return;
  const bool visible = !screen->visible();
  screen->SetVisible(visible);
  if (visible) {
    screen->Enter();
  } else {
    screen->Exit();
  }
  bus().MenuToggled.Execute(visible);
}

void MenuController::ToggleMenuTranstion(Action callback) {
  const Action toggle = [this, callback = std::move(callback)] {
    ToggleMenu();
    if (callback) callback();
  };
  if (settings().IsKarvel()) {
    Fader::me->FadeUp(toggle);
  } else {
    Fader::me->Transition(toggle);
  }
}

bool MenuController::IsActive() const { return menuItem && menuItem->visible(); }

void MenuController::Update() {
  if (const Ref<StartScreen> screen = menuItem) screen->Update();
}

void MenuController::MakeWayFor(const LevelFunctions& scene) {
  // Toggling a visible screen off before destroying it lets its Exit run and MenuToggled be sent.
  // During GotoMenu both conditions are false, since menuItem and levelMe already are the new
  // screen.
  if (&scene != menuItem.get() && IsActive()) ToggleMenu();
  if (LevelFunctions::levelMe != menuItem.get()) DestroyMenu();
}

}  // namespace game
