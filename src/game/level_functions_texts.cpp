/*
 * Makes and removes the texts that a scene shows. Bubbles are created, listed and removed by the
 * scene's Bubbles object, and the creating calls all end in CreateTextBubble. Textboxes are built
 * here step by step and announced on the bus when they are made and when they are removed. A
 * textbox button is a textbox wrapped once it is complete, and a plain text is a field handed to
 * the caller.
 */
#include <utility>

#include "game/elements/text_bubble.h"
#include "game/elements/textbox_button.h"
#include "game/level_functions.h"
#include "game/scene/bubbles.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/textfield_handler.h"
#include "stage/text/text_field.h"

namespace game {

Ref<TextBubble> LevelFunctions::CreateTextBubble(Point at, std::string text,
                                                 const BubbleOptions& options) {
  return bubbles().Create(at, std::move(text), options);
}

Ref<TextBubble> LevelFunctions::CreateTextBubbleOnObject(const DisplayObject& obj, std::string text,
                                                         const BubbleOptions& options) {
  // Aims at the middle of the object's bounds, whereas CreateTextBubbleOnObjectExtra uses its
  // position, which need not be the middle. Both are in the coordinates of the object's parent.
  return CreateTextBubble(obj.BoundsInParent().center(), std::move(text), options);
}

Ref<TextBubble> LevelFunctions::CreateTextBubbleOnObjectExtra(const DisplayObject& obj,
                                                              double extraAmount, std::string text,
                                                              const BubbleOptions& options) {
  const auto bubble = CreateTextBubble(obj.position(), std::move(text), options);
  bubble->Extra(extraAmount);
  return bubble;
}

void LevelFunctions::RemoveTextBubble(const Ref<TextBubble>& textBubble, Closing closing) {
  bubbles().Remove(textBubble, closing);
}

void LevelFunctions::RemoveLastTextBox() { bubbles().RemoveLast(); }

const std::vector<Ref<TextBubble>>& LevelFunctions::GetTextBubbles() const {
  return bubbles().live();
}

Ref<Textbox> LevelFunctions::CreateTextbox(const std::string& text, const TextboxOptions& options) {
  const auto box = Make<Textbox>(options);
  // The font goes on before the text, and Rebuild follows once both are in place. The announcement
  // comes last, so listeners receive a finished box.
  TextfieldHandler::SetFontForTextfield(*box->textField);
  TextfieldHandler::PopulateTextfield(*box->textField, text);
  box->Rebuild();
  bus().CreatedTextbox.Execute(*box, text);
  return box;
}

Ref<TextboxButton> LevelFunctions::CreateTextBoxButton(const std::string& text,
                                                       TextboxOptions options) {
  // Enlarges the text by 1.6 on mobile and 1.3 elsewhere, rounded up. Counting in whole tenths
  // keeps exact results exact: 20 gives 260 tenths and 26, while 12 gives 156 tenths and 16, or
  // 192 and 20 on mobile.
  const int tenths = options.textSize * (settings().MOBILE ? 16 : 13);
  options.textSize = static_cast<int>(std::ceil(tenths / 10.0));
  options.textAsBitmap = true;
  const auto button = Make<TextboxButton>(CreateTextbox(text, options));
  // Can be set only now that the button exists, so CreatedTextbox has already gone out for a box
  // without a holder.
  button->inner->holder = button;
  return button;
}

Ref<TextField> LevelFunctions::CreateText(const std::string& text, double size, Color color,
                                          stage::Align align) {
  const auto field = Make<TextField>();
  field->SetFormat({.size = size, .color = color, .align = align});
  field->mouseEnabled = false;
  TextfieldHandler::SetTextfieldTranslation(*field, text);
  // Sizing is switched on after the text is set and then off again, so the field fits its text
  // once and keeps that size.
  field->SetAutoSize(stage::AutoSize::kLeft);
  field->SetAutoSize(stage::AutoSize::kNone);
  return field;
}

void LevelFunctions::RemoveTextBox(Textbox& textBox) {
  // A box without a parent is not announced. This method does not detach the box itself.
  if (textBox.parent()) bus().RemovedTextbox.Execute(textBox);
}

}  // namespace game
