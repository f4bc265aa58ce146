#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/elements/textbox_button.h"
#include "game/miscLogic/start_screen.h"
#include "game/settings.h"
#include "game/tools/save_loader.h"

namespace game {
namespace {

void GotoSavedGarden() {
  LevelController& levels = *LevelController::me;
  const int saved = SaveLoader::me->GetInt(levels.GetCurrentLevelString());
  levels.StreamAndGotoLevel(std::clamp<int>(saved, 1, levels.levelOrder.size()),
                            levels.currentLevelType);
}

// The start screen: a button that leads to the garden where the player left off.
class Intro : public StartScreen {
 public:
  void Start() override {
    StartScreen::Start();
    const auto play = CreateTextBoxButton("Menu_play");
    play->SetPosition(rectGame.center());
    AddChild(play);
    OnClickButton(*play->inner, [] { MenuController::me->ToggleMenuTranstion(GotoSavedGarden); });
  }

  void PassIntro() override {}
};

}  // namespace

PackageCode IntroCode() { return {.name = "miscLogic.Intro", .scene = SceneClassOf<Intro>()}; }

}  // namespace game
