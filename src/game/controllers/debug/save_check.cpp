/*
 * Saves the garden in play, resets it, and judges the result by the two notices that the save
 * controller sends on the way. Only a full success shows a caption; a failure of either half shows
 * nothing.
 */
#include "game/controllers/debug/save_check.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/controllers/save_controller.h"
#include "game/settings.h"
#include "stage/motion/tweens.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr double kCaptionWidth = 500;

void ShowCaption(std::string text) {
  const Rect device = settings().rectDevice;
  const auto caption = Make<TextField>();
  caption->SetFormat({.font = "Mali Regular", .size = 40, .align = stage::Align::kCenter});
  caption->SetText(std::move(text));
  caption->SetWidth(kCaptionWidth);
  // Centres the caption: on a device 1500 pixels wide it starts at 500 and ends at 1000.
  caption->SetPosition({(device.width - kCaptionWidth) / 2, device.height / 4});
  caption->SetFilters({stage::Glow{.blur = {.width = 6, .quality = 3}, .strength = 5}});
  caption->mouseEnabled = false;
  layers().ui->AddChild(caption);
  tweens().To(*caption, 1.2, {.alpha = 0},
              {.delay = 0.2, .onComplete = [&faded = *caption] { faded.RemoveFromParent(); }});
}

}  // namespace

void CheckSaveAndRestore() {
  LevelController& levels = *LevelController::me;
  // The check needs saving to be switched on and a garden in play; a chapter card does not count
  // as one.
  if (!SaveController::doSave || !levels.currentLevel || levels.IsChapterCardInPlay()) return;

  bool saved = false;
  bool restored = false;
  Subscriptions listening;
  // The listeners must be in place before the save starts. Both notices have to arrive during the
  // two calls below, because the flags are read straight after them.
  listening += SaveController::me->saved.Listen([&saved] { saved = true; });
  listening += SaveController::me->restored.Listen([&restored](const RestoreNotice& notice) {
    restored = notice.outcome == RestoreNotice::Outcome::kRestored;
  });
  SaveController::SaveCurrentLevel();
  levels.ResetLevel();
  if (saved && restored) ShowCaption("Load successful");
}

}  // namespace game
