/*
 * Runs the closing credits, from the popup's opening to the fade that leads back to play. The
 * constructor only hooks up Open and Close. Open adapts the artwork to the settings, takes over
 * the zoom and shade tweens, may lay a blurred still over the level, and swaps placeholders for
 * buttons. Close cancels the links and removes the still.
 */
#include "game/elements/credits_outro_popup.h"

#include "game/controllers/graphics_controller.h"
#include "game/controllers/level_controller.h"
#include "game/elements/fader.h"
#include "game/elements/menu/links.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "game/elements/still.h"
#include "game/elements/textbox_button.h"
#include "game/settings.h"
#include "game/tools/textfield_handler.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

void ShowSecrets() {
  MenuButtons::me->TweenIn();
  MenuButtons::me->resetButtonsAndSetButtonState(kAchievementsView);
  MenuContent::me->SetToView(kAchievementsView);
}

}  // namespace

PopupClass CreditsOutroPopup::Class() {
  return {"elements::CreditsOutroPopup", [] { return Make<CreditsOutroPopup>(); }};
}

CreditsOutroPopup::CreditsOutroPopup(stage::Stage& stage) : Popup(stage, "OutroCredits") {
  canClickOut = false;
  onOpenCallbackUser = [this] { Open(); };
  onCloseCallbackUser = [this] { Close(); };
}

void CreditsOutroPopup::Open() {
  closeButton->Hide();
  Get("halvermoorButton").Hide();
  Get("text_thankyou").SetVisible(!settings().IsKarvel());
  GetClip("logo").StopAt(settings().IsKarvel() ? 2 : 1);

  // The zoom is already running on the parent, so its tweens are stretched to 3 seconds instead of
  // being replaced.
  for (const auto& zoom : tweens().Of(*parent())) zoom->SetDuration(3);
  // The shade may still be fading to another value, and two tweens on its alpha would pull against
  // each other.
  tweens().KillOf(*shade);
  tweens().To(*shade, 1, {.alpha = 0.45});
  if (LevelController::me->currentLevelType != kKarvel) FreezeGarden();

  TextfieldHandler::BindKeysWithin(*this);
  AddButtons();
  links_ = ArmSocialLinks(*context, *this);
}

void CreditsOutroPopup::FreezeGarden() {
  const auto snapshot =
      Make<Still>(layers().level, rectGame, Still::Options{.pixelsPerUnit = 1, .ground = 0xFF0000});
  snapshot->SetName("outroSnapshot");
  snapshot->SetFilters({stage::Blur{.width = 8, .quality = 3}});
  snapshot->SetAlpha(0);
  layers().contentHolder->AddChild(snapshot);
  tweens().To(*snapshot, 1.5, {.alpha = 1});
  snapshot_ = snapshot;
}

void CreditsOutroPopup::AddButtons() {
  const bool touch = settings().MOBILE;
  const auto review = AddButtonAt("reviewButtonPos", touch ? "Menu_review" : "steampage_link");
  const auto secrets = AddButtonAt("secretButtonPos", "secrets_button");
  const auto again = AddButtonAt("playAgainButtonPos", "play_again");

  context->OnClickButton(*secrets->inner, ShowSecrets, kPermanent);
  context->OnClickButton(
      *again->inner, [this] { PlayAgain(); }, kPermanent);
  // With no touch the button opens the store page, and the early return leaves the positions as
  // drawn. On touch it asks for a review, and the loop below moves three objects down 20 units.
  if (!touch)
    return context->GotoLinkOnClickButton(*review->inner, GetStoreLink(StorePage::kReview));

  context->OnClickButton(*review->inner, AskForReview, kPermanent);
  // The buttons are larger here.
  for (DisplayObject* lower :
       std::initializer_list<DisplayObject*>{&Get("text_secrets"), secrets.get(), again.get()}) {
    lower->SetY(lower->y() + 20);
  }
}

Ref<TextboxButton> CreditsOutroPopup::AddButtonAt(const std::string& placeholder,
                                                  const std::string& key) {
  const Ref<TextboxButton> button = context->CreateTextBoxButton(key, {.textSize = 12});
  button->inner->SetName(key);
  button->SetScale(0.7);
  // The placeholder only marks a spot, so its position must be read before it is removed below.
  button->SetPosition(Get(placeholder).position());
  AddChild(button);
  Get(placeholder).RemoveFromParent();
  return button;
}

void CreditsOutroPopup::PlayAgain() {
  // This runs midway through the transition, with the overlay at full alpha, so the change of
  // scene is not seen. The garden is captured by reference, hence the WhileAlive wrapper. Saving
  // is switched on before the level is completed.
  Fader::me->Transition(context->WhileAlive([&garden = *context] {
    garden.ClosePopup();
    garden.SetSaving(true);
    garden.CompletedLevel();
  }));
}

void CreditsOutroPopup::Close() {
  links_.Cancel();
  // The still lies in another layer and would not go with the popup. The lock gives null when no
  // still was made or it is already gone.
  if (const auto snapshot = snapshot_.lock()) snapshot->RemoveFromParent();
}

}  // namespace game
