#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

// How a language's texts are drawn.
struct Lettering {
  std::string font;
  int leading;  // at a text size of 40
  int offsetY;  // design units, downwards
};

struct LanguageData {
  std::string shortName;  // its code: "nl"
  std::string longName;   // in English, as the translation table calls it: "Dutch"
  std::string longLocal;  // in the language itself: "Nederlands"
};

// In the order of the menu's buttons, English first.
std::span<const LanguageData> Languages();

// A code that is not listed gets the lettering of English.
const Lettering& LetteringFor(std::string_view short_name);

}  // namespace game
