#pragma once

#include "game/catalog.h"
#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

class StartScreen;

// Hosts the start screen, which it destroys as soon as any other scene is created.
class MenuController : public Singleton<MenuController> {
 public:
  MenuController();
  ~MenuController();

  StartScreen& GotoMenu(const SceneClass& start_screen_class);
  void DestroyMenu();
  void ToggleMenu();
  // Toggles it behind a fade, and runs the callback while the screen is black.
  void ToggleMenuTranstion(Action callback = {});
  // Whether there is a start screen and it is visible.
  bool IsActive() const;
  void Update();

  Ref<StartScreen> menuItem;

 private:
  void MakeWayFor(const LevelFunctions& scene);

  Subscription listening_;
};

}  // namespace game
