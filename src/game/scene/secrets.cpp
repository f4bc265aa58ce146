/*
 * Opens the picture of a found secret in a popup, saves the find, dips the music under a chime and
 * announces it on the bus. A click armed on a button leads to the popup, and opening the popup
 * sets off the rest. The text below the picture comes last, since its kind depends on whether all
 * the secrets are found.
 */
#include "game/scene/secrets.h"

#include <utility>

#include "game/controllers/level_controller.h"
#include "game/controllers/playback_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/menu_content.h"
#include "game/elements/textbox_button.h"
#include "game/scene/popup_frame.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "stage/motion/tweens.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr double kDipSeconds = 5;
constexpr double kReturnSeconds = 1;

// Auto-sizing is on just long enough to measure the text; the field then keeps a fixed height with
// some room to spare.
void FitToLine(TextField& field, double extra_height) {
  field.SetAutoSize(stage::AutoSize::kLeft);
  const double height = field.height();
  field.SetAutoSize(stage::AutoSize::kNone);
  field.SetHeight(height + extra_height);
}

// Counts from the popup's origin: a picture 400 wide and a field 300 wide give x = 50.
void PlaceBelow(const Rect& picture, TextField& field, double gap) {
  field.SetPosition({(picture.width - field.width()) / 2, picture.height + gap});
}

}  // namespace

// The click stays armed while the popup is open and is removed when it closes. The button is held
// weakly, so one that is gone by then is skipped, while on_close still runs.
void Secrets::OpenOnClick(DisplayObject& button, PopupClass picture, Action on_close) {
  const auto put_away = [this, hotspot = button.weak_from_this(), on_close = std::move(on_close)] {
    if (const auto alive = hotspot.lock()) scene_.RemoveClick(*alive);
    if (on_close) on_close();
  };
  const auto open = [this, put_away, picture = std::move(picture)] {
    Popup& popup = Open(picture, {});
    popup.closeDelay = 0.3;
    scene_.OnClosePopup(popup, put_away);
    if (settings().CUSTOM_PLAYBACK) PlaybackController::me->CheckMcs(popup);
  };
  scene_.OnClick(button, open, kPermanent);
}

Popup& Secrets::Open(const PopupClass& picture, Action on_close) {
  Popup& popup = scene_.OpenPopup(picture, {.onClose = std::move(on_close), .drawOutline = false});
  Found();
  // Asked after Found, so that the answer can take in the secret just saved.
  const bool all_found = MenuContent::me->FoundAllAchievements();
  // Higher than other popups, to leave room below it.
  PopupFrame::MoveHolder(popup,
                         PopupFrame::CenteredPlaceOf(popup) - Point{0, all_found ? 60. : 50.});
  if (all_found) {
    AddPrizeOffer(popup, popup.LocalBounds());
  } else {
    AddCaption(popup, popup.LocalBounds());
  }
  return popup;
}

void Secrets::Found() {
  const int position = LevelController::me->currentLevelInt;
  // The save key counts from zero but the event does not: at position 3 the key ends in 2 and the
  // bus gets 3.
  SaveLoader::me->SetData(MenuContent::me->GetSecretString() + std::to_string(position - 1), true);
  DipMusic();
  bus().FoundSecret.Execute(position);
}

void Secrets::DipMusic() {
  // A find during a dip reuses the volume noted before it, as the music may be at 0 by now and
  // would otherwise return to that.
  const double volume = volume_after_dip_.value_or(SoundController::me->GetMusicVolume());
  volume_after_dip_ = volume;
  scene_.FadeMusicTo(0, 0.2);
  scene_.PlaySound("tinkelgeluidje2"_sound);
  scene_.OnSecondsPassed(kDipSeconds, [this, volume] {
    scene_.FadeMusicTo(volume, kReturnSeconds);
    // The noted volume is kept until the music is back up, 5 + 1 seconds after a single find.
    tweens().After(scene_, kReturnSeconds, [this] { volume_after_dip_.reset(); });
  });
}

void Secrets::AddCaption(Popup& popup, const Rect& picture) {
  const bool touch = settings().MOBILE;
  const auto caption =
      scene_.CreateText("misc_secret", touch ? 30 : 22, stage::kWhite, stage::Align::kCenter);
  FitToLine(*caption, touch ? 12 : 5);
  PlaceBelow(picture, *caption, 45);
  popup.AddChild(caption);
}

void Secrets::AddPrizeOffer(Popup& popup, const Rect& picture) {
  const bool touch = settings().MOBILE;
  const auto caption =
      scene_.CreateText("all_secrets", touch ? 28 : 20, stage::kWhite, stage::Align::kCenter);
  FitToLine(*caption, 5);
  PlaceBelow(picture, *caption, 15);
  popup.AddChild(caption);
  while_offering_ += bus().ChangedLanguage.Register([caption] { FitToLine(*caption, 5); });
  // The closing of other popups arrives here too, hence the comparison. Cancelling drops the
  // language handler as well.
  while_offering_ += bus().closedPopup.Register([this, offer = &popup](Popup& closed) {
    if (&closed == offer) while_offering_.Cancel();
  });

  const auto button = scene_.CreateTextBoxButton("Menu_win_button");
  button->SetPosition({picture.width / 2, picture.height + (touch ? 125 : 105)});
  popup.AddChild(button);
  scene_.GotoLinkOnClickButton(*button->inner, MenuContent::me->GetPrizeFormLink());
}

}  // namespace game
