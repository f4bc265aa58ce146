#pragma once

#include <memory>
#include <string>

#include "game/scene/popup.h"
#include "game/tools/singleton.h"
#include "game/types.h"
#include "stage/display/container.h"

namespace game {

class SaveLoader;
class Splash;
class StartScreen;

// The root of all that the game shows. Joining the display, it starts the game up; it then owns the
// controllers and runs the main loop.
class Main : public Container, public Singleton<Main> {
 public:
  explicit Main(stage::Stage& stage);
  ~Main() override;

  void ToggleSound();
  void ToggleFullscreen();
  void SetListenToClick(bool value);

  // Back to the start screen, with an empty store or with the store as it is.
  void RestartGame();
  void RestartGameExcludingSave();
  void CompletedGame();
  // To the start screen as a new run would show it.
  void ReturnToStartScreen();
  // Forgets the progress and every garden's saved state.
  void ResetLevels();
  // Forgets every garden's saved state only.
  void ResetLevelsSave(bool save = true);

  // The name of the start screen's class and package.
  static std::string GetIntroString();
  static PopupClass GetCreditsOutroPopup();

  bool listenToClick = true;  // written only by SetListenToClick
  bool canPanAndZoom = true;
  bool gameStarted = false;
  int frame = 0;      // passes of the main loop since the last restart
  int deltaTime = 0;  // milliseconds between the last two passes

 protected:
  void OnAddedToStage() override;

 private:
  struct Controllers;

  // The start-up, in its order.
  void OpenStore();
  void Init();
  void Listen();
  void ApplyStoredSettings();
  void StreamStartUpPackages();
  void Init2();
  void StartGame();

  void Update();
  void Restart();
  StartScreen& OpenStartScreen();

  std::unique_ptr<SaveLoader> store_;
  std::unique_ptr<Splash> splash_;
  std::unique_ptr<Controllers> controllers_;
  Subscription next_frame_;
  Subscriptions listening_;
  double previous_pass_ = 0;
};

}  // namespace game
