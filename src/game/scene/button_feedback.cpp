/*
 * Makes a button grow or shrink under the pointer and click when pressed. An invisible child
 * covers the button and receives the pointer's events; hovering_ and pressed_ record what it has
 * seen, and together they choose the scale to return to. While the cinematic bars are present,
 * these events are ignored.
 */
#include "game/scene/button_feedback.h"

#include <utility>

#include "game/controllers/sound_controller.h"
#include "game/elements/textbox.h"
#include "game/level_functions.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/display/shape.h"
#include "stage/motion/tweens.h"

namespace game {
namespace {

constexpr std::string_view kName = "buttonMouse";

bool Locked() { return LevelFunctions::cinematicBarsPresent; }

}  // namespace

void ButtonFeedback::AddTo(Clip& button, const LevelFunctions& scene, ActiveCheck isActiveCheck) {
  // Replaces earlier feedback, found by its name, so that two do not scale the same button.
  if (auto* const earlier = button.Find<ButtonFeedback>(kName)) earlier->RemoveFromParent();
  button.AddChild(Make<ButtonFeedback>(button, scene, std::move(isActiveCheck)));
  ValuesOf(button).ClickSound = "ClickOnWav"_sound;
}

bool ButtonFeedback::IsOn(const Clip& button) { return button.Find(kName) != nullptr; }

ButtonFeedback::ButtonFeedback(stage::Stage& stage, Clip& button, const LevelFunctions& scene,
                               ActiveCheck isActiveCheck)
    : Clip(stage),
      button_(button),
      scene_alive_(scene.Watch()),
      is_active_(std::move(isActiveCheck)),
      area_(stage.Make<Shape>()),
      base_scale_(button.scaleX()) {
  const double offset = ValuesOf(button).scaleOffset.value_or(scene.scaleOffsetButton);
  // A finger hides the button, which therefore grows under it.
  hover_scale_ = settings().MOBILE ? base_scale_ : base_scale_ + offset;
  // With a base of 1 and offsets of 0.1, a desktop button goes to 1.1 on hover and 0.9 on press;
  // on touch devices it stays at 1 and goes to 1.1.
  press_scale_ = settings().MOBILE ? base_scale_ + scene.scaleOffsetButton : base_scale_ - offset;

  SetName(std::string(kName));
  handCursor = Passes(is_active_, button);
  area_->SetAlpha(0);
  AddChild(area_);
  CoverButton();
  Listen();
}

void ButtonFeedback::Listen() {
  listening_ += pointer().press.Listen([this] { Press(); });
  listening_ += pointer().over.Listen([this] { Enter(); });
  listening_ += pointer().out.Listen([this] { Leave(); });
  if (dynamic_cast<Textbox*>(&button_)) {
    listening_ += bus().ChangedLanguage.Register([this] {
      // The translated text may need a box of another size. Feedback that has been taken off
      // leaves its button alone.
      if (parent()) CoverButton();
    });
  }
}

void ButtonFeedback::CoverButton() {
  const auto* const box = dynamic_cast<Textbox*>(&button_);
  // For a text box the background alone counts, not whatever else it contains.
  const Rect bounds = box ? box->textBoxBg->BoundsIn(button_) : button_.LocalBounds();
  area_->Clear();
  area_->FillRect(bounds, stage::kWhite);
}

void ButtonFeedback::Press() {
  // The check is the scene's, and may read it.
  if (Locked() || scene_alive_.expired() || !Passes(is_active_, button_)) return;
  ScaleTo(press_scale_);
  pressed_ = true;
  // Heard on the root, so that letting go outside the button also ends the press.
  release_ = stage().root().pointer().release.Listen([this] { Release(); });
  const auto& sound = ValuesOf(button_).ClickSound;
  if (sound && !settings().loadingGame) {
    SoundController::me->PlaySound(*sound, SoundController::uiVol / 2);
  }
}

void ButtonFeedback::Release() {
  if (Locked()) return;
  ScaleTo(hovering_ ? hover_scale_ : base_scale_);
  pressed_ = false;
  release_.Cancel();
}

void ButtonFeedback::Enter() {
  if (Locked()) return;
  handCursor = button_.handCursor;
  if (!handCursor) return;
  // A pointer that left while held down and comes back finds the pressed size again.
  ScaleTo(pressed_ ? press_scale_ : hover_scale_);
  hovering_ = true;
}

void ButtonFeedback::Leave() {
  // During a lock the exchange is not reached, so hovering_ keeps its value.
  if (!Locked() && std::exchange(hovering_, false)) ScaleTo(base_scale_);
}

void ButtonFeedback::ScaleTo(double scale) {
  if (!parent()) return;
  const Action keep_size = WhileAlive([this] {
    // Cancels the button's scaling for this child: at 1.1 times the base it is set to about 0.91.
    // Otherwise the area would move under a pointer at its edge and could set off over and out in
    // turn. A scale of 0 cannot be divided by and is skipped.
    if (button_.scaleX() != 0) SetScale(base_scale_ / button_.scaleX());
  });
  tweens().To(button_, 0.2, {.scale = scale}, {.onUpdate = keep_size});
}

}  // namespace game
