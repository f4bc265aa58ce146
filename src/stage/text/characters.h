#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stage {

// One code point of a text, and what the rules for breaking lines say of it.
struct Character {
  char32_t code;
  bool mayStartLine;
  bool startsLetter;  // not a mark on the letter before it
  bool isSpace;

  bool isLineBreak() const { return code == U'\n' || code == U'\r'; }
};

// Bytes that are no UTF-8 become replacement characters. Korean breaks only between words.
std::vector<Character> Analyse(std::string_view text, const std::string& language);

}  // namespace stage
