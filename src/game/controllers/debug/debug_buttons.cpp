/*
 * Fills the debug layer with buttons and keeps the two arrows in step with the garden in play. The
 * constructor creates each button through Add, which also keeps the click subscription in
 * listening_, and then places it. Every new level runs ShowArrows again.
 */
#include "game/controllers/debug/debug_buttons.h"

#include "game/controllers/debug_controller.h"
#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/save_controller.h"
#include "game/main.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"

namespace game {
namespace {

constexpr double kMargin = 40;
constexpr double kTopRow = 100;
constexpr double kLeftColumn = WIDTH / 2 - 100;
constexpr double kRightColumn = WIDTH / 2 + 100;

}  // namespace

DebugButtons::DebugButtons() {
  previous_ = Add("ArrowRight", [] { LevelController::me->PreviousLevel(); });
  next_ = Add("ArrowRight", [] { LevelController::me->NextLevel(); });
  // Half the arrow plus the margin: one 100 wide is placed 90 from the side, which leaves 40 free
  // if its origin is at its centre.
  const double inset = next_->width() / 2 + kMargin;
  const double bottom_row = HEIGHT - next_->height() / 2 - kMargin;
  // The same symbol as the other arrow, mirrored by the negative horizontal scale.
  previous_->SetTransform({.x = inset, .y = bottom_row, .scaleX = -1});
  next_->SetPosition({WIDTH - inset, bottom_row});

  Add("ButtonReset", [this] { Reset(); })->SetPosition({kLeftColumn, bottom_row});
  unlock_ = Add("ButtonUnlock", [this] { Unlock(); });
  unlock_->SetPosition({kRightColumn, bottom_row});
  Add("ButtonSave", [] { SaveController::SaveGame2(); })->SetPosition({kLeftColumn, kTopRow});
  Add("ButtonLoad", [] { SaveController::LoadGame2(); })->SetPosition({kRightColumn, kTopRow});

  listening_ += bus().createdLevel.Register([this] { ShowArrows(); });
  // Without a level controller there is no position to compare yet; the first createdLevel then
  // sets the arrows.
  if (LevelController::me) ShowArrows();  // switched on during play
}

Ref<Clip> DebugButtons::Add(std::string_view symbol, Action action) {
  const auto button = Make<Clip>(symbol);
  button->handCursor = true;
  listening_ += button->pointer().click.Listen(std::move(action));
  layers().debug->AddChild(button);
  return button;
}

void DebugButtons::ShowArrows() {
  const LevelController& levels = *LevelController::me;
  // Positions count from 1, so with nine gardens the first arrow is hidden at 1 and the second at
  // 9.
  previous_->SetVisible(levels.currentLevelInt > 1);
  next_->SetVisible(levels.currentLevelInt < std::ssize(levels.levelOrder));
}

void DebugButtons::Reset() {
  Main::me->RestartGame();
  unlock_->Show();
  bus().DebugGameReset.Execute();
  // The overlay was visible when its button was clicked, so the toggle hides it.
  DebugController::ToggleVisiblity();
}

void DebugButtons::Unlock() {
  SaveLoader& store = *SaveLoader::me;
  store.SetData("completedLevels", static_cast<int>(LevelController::me->levelOrder.size()));
  store.SetData("completedLevelsKarvel",
                static_cast<int>(LevelController::levelOrderKarvel.size()));
  unlock_->Hide();
  // Sent after both counts are stored, so a listener that reads the store finds the new values.
  bus().DebugLevelsUnlock.Execute();
}

}  // namespace game
