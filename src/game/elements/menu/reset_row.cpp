/*
 * Runs a row with two states, kept in `folded_out_`: folded in it offers one button, folded out
 * two choices side by side. The three buttons exist throughout, and their alpha decides which of
 * them answer a click. A click folds the row out; a press elsewhere, another menu page or a
 * destroyed level folds it in. OnOpen sets the folded state without animation, and
 * OfferWhatSuitsTheScene adjusts what is shown when OpenedMenu is raised.
 */
#include "game/elements/menu/reset_row.h"

#include "game/controllers/level_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/menu/resets.h"
#include "game/elements/menu_content.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

bool HasProgress() {
  return SaveLoader::me->GetInt(LevelController::me->GetCurrentLevelString()) > 0;
}

void Pop(TextboxButton& button, double delay) {
  // Starts slightly small so that the overshooting ease has a distance to work on.
  button.SetScale(0.99 * MenuView::kButtonScale);
  tweens().To(button, 0.45, {.scale = MenuView::kButtonScale},
              {.ease = stage::ease::BackOut(40), .delay = delay});
}

ActiveCheck WhileSeen(const TextboxButton& button) {
  return [&button] { return button.alpha() != 0; };
}

}  // namespace

ResetRow::ResetRow(stage::Stage& stage, MenuView& view)
    : Container(stage),
      menu_(view.menu),
      fold_out_(view.AddTextButton(*this, "Menu_reset")),
      chapter_(view.AddTextButton(*this, "Menu_resetChapter")),
      all_(view.AddTextButton(*this, "Menu_resetAll")) {
  Arm();
  Listen();
  OnOpen();
}

void ResetRow::Arm() {
  // Waits for full alpha, so a click during the fade back in is ignored.
  menu_.OnClickButton(
      *fold_out_->inner, [this] { FoldOut(); }, kPermanent,
      [this] { return fold_out_->alpha() == 1; });
  menu_.OpenPromptOnClick(*chapter_->inner, ResetChapter, {.isActiveCheck = WhileSeen(*chapter_)});
  // The prompt stays open on yes because ResetAllProgress fades and closes it itself.
  menu_.OpenPromptOnClick(*all_->inner, ResetAllProgress,
                          {.isActiveCheck = WhileSeen(*all_), .closeOnYes = false});
}

void ResetRow::Listen() {
  listening_ += bus().OpenedMenu.Register([this] { OfferWhatSuitsTheScene(); });
  listening_ += bus().destroyedLevel.Register([this] { FoldIn(); });
  listening_ += bus().SwitchedMenuView.Register([this](std::string_view view) {
    if (view != kLevelsView) FoldIn();
  });
  listening_ += bus().ChangedLanguage.Register([this] {
    // New texts have new widths, and the places of the pair depend on them.
    if (folded_out_) PlaceChoices();
  });
  listening_ += stage().root().pointer().press.Listen([this](const PointerEvent& press) {
    if (folded_out_ && !IsNearChoices(press.position)) FoldIn();
  });
}

void ResetRow::OnOpen() {
  folded_out_ = false;
  StopMoving();
  for (const auto& button : children()) {
    button->SetX(0);
    button->SetScale(MenuView::kButtonScale);
    button->SetAlpha(button == fold_out_ ? 1 : 0);
  }
  fold_out_->SetTakesPointer(true);
  fold_out_->SetVisible(HasProgress());
}

// The start screen has no chapter to start again, and so nothing to fold out.
void ResetRow::OfferWhatSuitsTheScene() {
  const bool on_start_screen = MenuController::me->IsActive();
  fold_out_->SetVisible(!on_start_screen);
  all_->SetAlpha(on_start_screen && HasProgress() ? 1 : 0);
}

void ResetRow::FoldOut() {
  if (folded_out_ || menu_.IsPopupOpen()) return;
  folded_out_ = true;
  // Ends what is left of a fold-in, whose 0.7 second slide to x 0 would pull the choices off their
  // new places.
  StopMoving();
  fold_out_->SetTakesPointer(false);
  tweens().To(*fold_out_, 0.2, {.alpha = 0});
  PlaceChoices();
  for (const auto& choice : {chapter_, all_}) {
    tweens().To(*choice, 0.3, {.alpha = 1}, {.delay = 0.01});
    Pop(*choice, 0.11);
  }
}

void ResetRow::FoldIn() {
  // An open popup freezes the state, so that pressing a button in the prompt does not fold the row
  // in behind it.
  if (!folded_out_ || menu_.IsPopupOpen()) return;
  folded_out_ = false;
  StopMoving();
  fold_out_->SetTakesPointer(true);
  tweens().To(*fold_out_, 0.4, {.alpha = 1});
  Pop(*fold_out_, 0.08);
  for (const auto& choice : {chapter_, all_}) {
    tweens().To(*choice, 0.7, {.x = 0});
    tweens().To(*choice, 0.13, {.alpha = 0});
  }
  menu_.PlaySound("ClickOffWav"_sound, SoundController::uiVol);
}

void ResetRow::PlaceChoices() {
  const ButtonPair places(*chapter_, *all_);
  chapter_->SetX(places.left);
  all_->SetX(places.right);
}

void ResetRow::StopMoving() {
  for (const auto& button : children()) tweens().KillOf(*button);
}

bool ResetRow::IsNearChoices(Point on_stage) const {
  // One box around both buttons, so the gap between them counts as near too, as do 16 units
  // around.
  return chapter_->BoundsOnStage().Union(all_->BoundsOnStage()).Inflated(16).Contains(on_stage);
}

}  // namespace game
