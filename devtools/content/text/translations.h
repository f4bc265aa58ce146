#pragma once

#include <span>
#include <string>
#include <string_view>

#include "devtools/content/workshop.h"

namespace content {

struct Language {
  std::string_view code;
  std::string_view element;  // in the translation document
  std::string_view font;
};

// The languages that every text needs. halvermoor-check holds them against the game's own.
std::span<const Language> Languages();

// Every texts.yaml of the content, joined into one XML document. Throws an Error with a line for
// each key given twice, each missing language and each character that its font lacks.
std::string BakeTranslations(const Workshop& workshop);

}  // namespace content
