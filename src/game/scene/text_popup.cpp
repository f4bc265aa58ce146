/*
 * Arms a button to open a popup with translated text, and shows a tip until the player has opened
 * such a text once. The tip is made when the button is armed, not when it is clicked. Opening a
 * text saves the flag, sends the tip off and then fills and fits the text field, which is fitted
 * again on each change of language.
 */
#include "game/scene/text_popup.h"

#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/elements/textbox.h"
#include "game/level_functions.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/save_loader.h"
#include "game/tools/textfield_handler.h"
#include "stage/motion/tweens.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr std::string_view kTipHeeded = "clickedTextAfterTip";

// Stays on the popup layer until it is heeded or any popup closes. A popup opened over it would
// cut it in half, so it hides meanwhile; only the heeded one leaves in sight, on top.
class ReadingTip : public Container {
 public:
  ReadingTip(stage::Stage& stage, LevelFunctions& scene) : Container(stage) {
    AddChild(scene.CreateTextbox("click_to_read", {.textAsBitmap = false}));
    SetTakesPointer(false);
    SetPosition({WIDTH / 2, 70});
    SetAlpha(0);
    tweens().To(*this, 0.8, {.y = 50, .alpha = 1}, {.delay = 1.4});
    // The goal is worked out at the moment of closing, so the tip drops 80 units from wherever it
    // then is.
    listening_ = bus().closedPopup.Register([this] { Leave(0.15, {.y = y() + 80, .alpha = 0}); });
    covering_ = bus().openedPopup.Register([this] { Hide(); });
  }

  // The opening popup may have hidden the tip and now lies over it, so the tip is added again on
  // top and shown before it grows and fades.
  void Heed() {
    layers().popups->AddChild(stage::RefTo(*this));
    Show();
    Leave(1, {.scale = 1.5, .alpha = 0});
  }

 private:
  // Both subscriptions go first, so that a popup closing during the fade can't start a second exit
  // or hide the tip. The entrance tween is stopped as it drives the same values.
  void Leave(double seconds, const stage::TweenGoal& goal) {
    listening_.Cancel();
    covering_.Cancel();
    tweens().KillOf(*this);
    tweens().To(*this, seconds, goal, {.onComplete = [this] { RemoveFromParent(); }});
  }

  Subscription listening_;
  Subscription covering_;
};

Weak<ReadingTip> ShowTipUnlessHeeded(LevelFunctions& scene) {
  // With the flag set there is no tip, and the empty reference makes the later lock fail.
  if (SaveLoader::me->GetFlag(kTipHeeded)) return {};
  const auto tip = Make<ReadingTip>(scene);
  layers().popups->AddChild(tip);
  return tip;
}

void FitToText(TextField& field) {
  field.SetAutoSize(stage::AutoSize::kCenter);
  const Rect fitted = field.LocalBounds();
  field.SetAutoSize(stage::AutoSize::kNone);
  field.SetX(WIDTH / 2 - fitted.width / 2);
  field.SetHeight(fitted.height + 5);

  stage::TextFormat format = field.format();
  // A single line is centred, while longer text reads from the left.
  format.align = field.lineCount() == 1 ? stage::Align::kCenter : stage::Align::kLeft;
  field.SetFormat(format);
  // Sits 35 units above the middle: a field 245 high gets y = 422.5 - 122.5 - 35 = 265.
  field.SetY(HEIGHT / 2 - field.height() / 2 - 35);
}

void ShowText(Popup& popup, const std::string& key) {
  popup.closeOnClickAnywhere = true;
  popup.closeButton->Hide();
  TextField& field = popup.Get<TextField>("textfield");
  TextfieldHandler::SetTextfieldTranslation(field, key);
  FitToText(field);

  // Shared, because the closing callback has to cancel it after this function has returned.
  const auto refitting = std::make_shared<Subscription>(
      bus().ChangedLanguage.Register(field.WhileAlive([&field] { FitToText(field); })));
  popup.onCloseCallbackUser = [refitting] { refitting->Cancel(); };
}

}  // namespace

void ArmTextPopup(LevelFunctions& scene, DisplayObject& button, std::string key) {
  const auto on_open = [tip = ShowTipUnlessHeeded(scene), key = std::move(key)](Popup& popup) {
    // Looked up again, since another text may have been opened after this button was armed.
    if (!SaveLoader::me->GetFlag(kTipHeeded)) {
      SaveLoader::me->SetData(kTipHeeded, true);
      if (const auto shown = tip.lock()) shown->Heed();
    }
    ShowText(popup, key);
  };
  scene.OpenPopupOnClick(button, "popuptext",
                         {.onOpen = on_open, .drawOutline = false, .fromMouse = false});
}

}  // namespace game
