/*
 * Remembers which element shows which translation key and fills them all again when the language
 * changes. Bus events drive it: created text boxes are added, removed ones are dropped, and a
 * destroyed level sweeps out what is gone or off the stage. The static functions reach the
 * bindings through `me` and the texts through LanguageClass::me, so both instances must exist
 * before a field is bound.
 */
#include "game/tools/textfield_handler.h"

#include <algorithm>
#include <utility>

#include "game/elements/textbox.h"
#include "game/run.h"
#include "game/tools/callback_event.h"
#include "game/tools/language_class.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

constexpr double kSizeOfListedLeadings = 40;

std::string WithLineBreaks(std::string text) {
  constexpr std::string_view kEscape = "\\n";
  // The search goes on from the line break just put in, which cannot be the start of another
  // escape.
  for (std::size_t at = 0; (at = text.find(kEscape, at)) != std::string::npos;) {
    text.replace(at, kEscape.size(), "\n");
  }
  return text;
}

}  // namespace

TextfieldHandler::TextfieldHandler() : Singleton(this) {
  listening_ += bus().ChangedLanguage.Register(
      [this](const std::string& short_name) { ChangedLanguage(short_name); });
  listening_ += bus().CreatedTextbox.Register(
      [](Textbox& textbox, const std::string& key) { AddTextElement(textbox, key); });
  listening_ += bus().RemovedTextbox.Register([this](Textbox& box) { RemovedTextbox(box); });
  listening_ += bus().destroyedLevel.Register([this] { DestroyedLevel(); });
}

void TextfieldHandler::SetTextfieldTranslation(TextField& field, const std::string& key) {
  SetFontForTextfield(field);
  AddTextElement(field, key);
  PopulateTextfield(field, key);
}

void TextfieldHandler::PopulateTextfield(TextField& field, const std::string& key) {
  // Listeners may answer with another key, and the first answer wins. The binding keeps the
  // original key, so they are asked again at each change of language.
  const BusQuestion::Answers other_keys = bus().prePopulateTextfield.Execute(key);
  const std::string& chosen = other_keys.empty() ? key : other_keys.front();
  field.SetText(WithLineBreaks(LanguageClass::me->GetTranslation(chosen)));
}

void TextfieldHandler::SetFontForTextfield(TextField& field) {
  const LanguageClass& language = *LanguageClass::me;
  stage::TextFormat format = field.format();
  format.font = language.getFontForCurrentLanguage();
  // Leading follows the font size, cut to a whole number: a listed leading of 10 at size 20.7
  // gives 10 * 20 / 40 = 5.
  format.leading =
      language.getLeadingForCurrentLanguage() * std::trunc(format.size) / kSizeOfListedLeadings;
  format.language = language.getLanguageShort();
  field.SetFormat(std::move(format));
}

void TextfieldHandler::SetAiryFontForTextfield(TextField& field) {
  // This computes the leading afresh, so a second call does not halve it twice.
  SetFontForTextfield(field);
  stage::TextFormat format = field.format();
  format.leading /= 2;
  field.SetFormat(std::move(format));
}

void TextfieldHandler::BindKeysWithin(Container& drawing) {
  for (const auto& child : drawing.children()) {
    if (auto* const inner = dynamic_cast<Container*>(child.get())) BindKeysWithin(*inner);
    auto* const field = dynamic_cast<TextField*>(child.get());
    if (!field || !IsKey(field->text())) continue;
    // The key ends at the first carriage return, so "menu_play\r" binds "menu_play". Without one,
    // find returns npos and substr takes the whole text.
    SetTextfieldTranslation(*field, field->text().substr(0, field->text().find('\r')));
  }
}

void TextfieldHandler::AddTextElement(DisplayObject& element, std::string key) {
  me->elementInfo.push_back(std::make_shared<Binding>(Binding{RefTo(element), std::move(key)}));
}

void TextfieldHandler::ChangedLanguage(std::string_view short_name) {
  // A copy, because a rebuilt box runs a callback that may bind or forget others.
  for (const Ref<Binding>& binding : std::vector(elementInfo)) {
    const Ref<DisplayObject> element = binding->element.lock();
    // The bindings hold weak references, so an element may be gone by now.
    if (!element) continue;
    auto* textbox = dynamic_cast<Textbox*>(element.get());
    // An element that is neither kind makes this cast throw.
    TextField& field = textbox ? *textbox->textField : dynamic_cast<TextField&>(*element);
    SetFontForTextfield(field);
    PopulateTextfield(field, binding->id);
    if (textbox) {
      textbox->Rebuild();
    } else {
      // The copied list shares its bindings with the member, so the position stored here lasts.
      // Each offset is added to it and not to the last result: from 100, offsets of 4 and then -2
      // give 104 and then 98.
      if (!binding->origY) binding->origY = field.y();
      field.SetY(*binding->origY + LanguageClass::getOffsetYForLanguage(short_name));
    }
  }
}

void TextfieldHandler::RemovedTextbox(const Textbox& textbox) {
  // A dead element locks to null, which never equals the address of the box.
  const auto found = std::ranges::find(
      elementInfo, &textbox, [](const Ref<Binding>& each) { return each->element.lock().get(); });
  if (found != elementInfo.end()) elementInfo.erase(found);
}

void TextfieldHandler::DestroyedLevel() {
  // Elements still on the stage outlive the level and stay bound.
  std::erase_if(elementInfo, [](const Ref<Binding>& binding) {
    const Ref<DisplayObject> element = binding->element.lock();
    return !element || !element->onStage();
  });
}

}  // namespace game
