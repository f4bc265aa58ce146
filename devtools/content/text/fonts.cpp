#include "devtools/content/text/fonts.h"

#include "devtools/content/files.h"
#include "devtools/content/source/node.h"
#include "devtools/content/text/font_cutter.h"
#include "devtools/content/text/translations.h"

namespace content {
namespace {

platform::Bytes ReadFontFile(const Node& name, const Workshop& workshop) {
  for (const std::filesystem::path& folder : workshop.font_folders) {
    const auto found = FilesBelow(folder, "/" + name.Text());
    if (!found.empty()) return ReadFile(found.front());
  }
  name.Fail("the font " + name.Text() + " is not installed; run scripts/install");
}

// What text made at runtime may put in any font: numbers, codes, dates and the keys that stand in
// for a missing text.
void AddPrintableAscii(std::set<char32_t>& characters) {
  for (char32_t character = U' '; character <= U'~'; ++character) characters.insert(character);
}

}  // namespace

std::vector<stage::FontData> ReadFonts(const std::filesystem::path& folder,
                                       const Workshop& workshop) {
  std::vector<stage::FontData> fonts;
  for (const std::filesystem::path& file : FilesBelow(folder, "/fonts.yaml")) {
    const Node document = Node::Load(file);
    for (const Node& font : document.Entries()) {
      font.Allow({"name", "file", "ascent", "descent"});
      fonts.push_back({font.key(), font.Get("name").Text(), font.Get("ascent").Positive(),
                       font.Get("descent").Number(), ReadFontFile(font.Get("file"), workshop)});
    }
  }
  return fonts;
}

std::vector<stage::FontData> ReadFontsToShip(const std::filesystem::path& folder,
                                             const Workshop& workshop) {
  std::vector<stage::FontData> fonts = ReadFonts(folder, workshop);
  if (fonts.empty()) return fonts;
  CharactersByFont characters = CharactersOfTexts(workshop);
  for (stage::FontData& font : fonts) {
    const auto used = characters.find(font.name);
    if (used == characters.end()) continue;
    AddPrintableAscii(used->second);
    font.file = CutFont(font.file, used->second, font.className);
  }
  return fonts;
}

}  // namespace content
