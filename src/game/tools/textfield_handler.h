#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/singleton.h"
#include "game/types.h"

namespace game {

class Textbox;

// Keeps text fields and text boxes in the current language. It does not keep them alive.
class TextfieldHandler : public Singleton<TextfieldHandler> {
 public:
  // Starts listening to the bus.
  TextfieldHandler();

  // Fills the field, now and after every change of language.
  static void SetTextfieldTranslation(TextField& field, const std::string& key);
  // Fills it once.
  static void PopulateTextfield(TextField& field, const std::string& key);
  // Gives it the font and the leading of the current language.
  static void SetFontForTextfield(TextField& field);
  // The same with half the leading, for running text.
  static void SetAiryFontForTextfield(TextField& field);
  // A drawn text with an underscore in it is a translation key.
  static bool IsKey(std::string_view text) { return text.find('_') != text.npos; }
  // Binds each field within the drawing that holds a key.
  static void BindKeysWithin(Container& drawing);
  // The element is a text field or a text box.
  static void AddTextElement(DisplayObject& element, std::string key);

 private:
  struct Binding {
    Weak<DisplayObject> element;
    std::string id;
    std::optional<double> origY;  // of a plain field, taken at the first change of language
  };

  void ChangedLanguage(std::string_view short_name);
  void RemovedTextbox(const Textbox& textbox);
  void DestroyedLevel();

  std::vector<Ref<Binding>> elementInfo;
  Subscriptions listening_;
};

}  // namespace game
