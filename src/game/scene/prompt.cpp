/*
 * Asks a yes-or-no question in a popup that a button opens. One Question is shared by the open and
 * close reactions and serves each opening in turn: Ask prepares the prompt, and Conclude learns
 * from the state how it was closed. Both buttons answer by closing the prompt, but only yes marks
 * the state first.
 */
#include "game/scene/prompt.h"

#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/scene/popups.h"
#include "stage/input/pointer.h"

namespace game {
namespace {

// The prompt's buttons are large, and would swell too much.
constexpr double kFeedbackShare = 0.35;

class Question {
 public:
  Question(LevelFunctions& scene, PopupReaction on_yes, PromptOptions options)
      : scene_(scene), on_yes_(std::move(on_yes)), options_(std::move(options)) {}

  void Ask(Popup& prompt) {
    state_ = State::kAsked;
    if (options_.onOpen) options_.onOpen(prompt);
    prompt.closeButton->Hide();
    prompt.canClickOut = true;
    RaiseAboveMenu(prompt);
    // The scene's own value is changed, so a factor of 0.2 stays at 0.07 until Conclude puts the
    // default back.
    scene_.scaleOffsetButton *= kFeedbackShare;
    ArmButtons(prompt);
  }

  void Conclude(Popup& prompt) {
    // A prompt that stays after a yes is closed a second time to take it away.
    const State answer = std::exchange(state_, State::kIdle);
    if (answer == State::kIdle) return;
    scene_.scaleOffsetButton = scene_.scaleOffsetButtonDef;
    if (answer != State::kYes) return scene_.PlaySound("ClickOffWav"_sound, SoundController::uiVol);
    // The exit has begun by the time this reaction runs, so it has to be stopped for the prompt to
    // stay.
    if (!options_.closeOnYes) Popups::CutClosingShort(prompt);
    if (on_yes_) on_yes_(prompt);
  }

 private:
  enum class State { kIdle, kAsked, kYes };

  static void RaiseAboveMenu(Popup& prompt) {
    // Keeps hold of the holder while it changes parents.
    const Ref<Container> holder = stage::RefTo(*prompt.parent());
    layers().uiFill->AddChild(prompt.shade);
    layers().uiShowAll2->AddChild(holder);
    if (!prompt.openedInMenu) return;
    const Point tap = layers().uiShowAll2->GlobalToLocal(theStage().pointer().position());
    holder->SetPosition(tap);
    // ZoomOut shrinks towards this point, which must be in the coordinates of the holder's new
    // layer.
    prompt.originX = tap.x;
    prompt.originY = tap.y;
  }

  void ArmButtons(Popup& prompt) {
    Clip& yes = prompt.GetClip("butYes");
    const auto agree = [this] {
      // Must be set before closing, because Conclude takes any other state for a no.
      state_ = State::kYes;
      scene_.ClosePopup();
    };
    scene_.OnClickButton(yes, agree, kPermanent);
    ValuesOf(yes).ClickSound = "Sounds3Wav"_sound;

    Clip& no = prompt.GetClip("butNo");
    const auto close = [&scene = scene_, asked = &prompt] {
      // After the delay another popup may be on top, and that one must not be closed instead.
      if (scene.GetTopPopup() == asked) scene.ClosePopup();
    };
    scene_.OnClickButton(
        no, [this, close] { scene_.OnSecondsPassed(0.05, close); }, kPermanent);
    // Conclude plays the sound of a no itself, also when the prompt is closed by a press outside.
    ValuesOf(no).ClickSound.reset();
  }

  LevelFunctions& scene_;
  PopupReaction on_yes_;
  PromptOptions options_;
  State state_ = State::kIdle;
};

}  // namespace

void ArmPrompt(LevelFunctions& scene, Clip& button, PopupReaction on_yes, PromptOptions options) {
  // Copied before the options are moved into the question.
  const ActiveCheck check = options.isActiveCheck;
  const auto question = std::make_shared<Question>(scene, std::move(on_yes), std::move(options));
  scene.OpenPopupOnClickButton(
      button, "PopupResetPrompt",
      {.onOpen = [question](Popup& prompt) { question->Ask(prompt); },
       .onClose = [question](Popup& prompt) { question->Conclude(prompt); },
       .isActiveCheck = check,
       .drawOutline = false,
       .fromMouse = false});
}

}  // namespace game
