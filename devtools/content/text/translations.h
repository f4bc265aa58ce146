#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "devtools/content/workshop.h"

namespace content {

// The characters of a two-byte encoding's codes from `first` to `last`: rows of a national
// standard that hold its script's common characters.
struct CodeRange {
  std::string_view encoding;  // as the C library's converters name it
  std::uint16_t first, last;
};

struct Language {
  std::string_view code;
  std::string_view element;  // in the translation document
  std::string_view font;
  std::string_view local;  // its name in the language menu, in its own words and font
  // What its font keeps whatever the texts use, for a corrected text fetched while the game runs.
  std::span<const CodeRange> common = {};
};

using CharactersByFont = std::map<std::string, std::set<char32_t>, std::less<>>;

// The languages that every text needs. halvermoor-check holds them against the game's own.
std::span<const Language> Languages();

// For each font that a language names, every character of that language's texts and of its name.
CharactersByFont CharactersOfTexts(const Workshop& workshop);

// Every texts.yaml of the content, joined into one XML document. Throws an Error with a line for
// each key given twice, each missing language and each character that its font lacks.
std::string BakeTranslations(const Workshop& workshop);

}  // namespace content
