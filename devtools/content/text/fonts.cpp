/*
 * Reads the fonts that the fonts.yaml files declare, with the bytes of each font file, and can cut
 * them down for shipping. For a cut, the characters of the translated texts are gathered by font
 * name, then widened with printable ASCII and the common ranges of each language that uses the
 * font. The set must be complete before the cut, since a glyph left out of it is gone from the
 * shipped file.
 */
#include "devtools/content/text/fonts.h"

#include <iconv.h>

#include <array>

#include "devtools/content/files.h"
#include "devtools/content/source/node.h"
#include "devtools/content/text/font_cutter.h"
#include "devtools/content/text/translations.h"
#include "platform/error.h"

namespace content {
namespace {

// Folders are tried in their order in the workshop, and the first that holds the file wins.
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

// Every code of the range that its encoding assigns a character, as the C library converts it.
void AddCharactersOf(const CodeRange& range, std::set<char32_t>& characters) {
  const std::string encoding(range.encoding);
  // Naming the byte order keeps a byte order mark out of the output, where it would take the place
  // of a character.
  const iconv_t converter = iconv_open("UTF-32LE", encoding.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw platform::Error("the C library cannot convert from " + encoding);
  }
  // The count also runs through values between two rows, such as 0xB0FF to 0xB1A0 in EUC-CN, which
  // fail to convert and are skipped.
  for (unsigned code = range.first; code <= range.last; ++code) {
    // The lead byte goes first: 0xB0A1 becomes B0, A1.
    std::array<char, 2> in{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    // Room for two UTF-32 characters, so that a code which yields two leaves 0 bytes free instead
    // of 4 and can be told apart.
    std::array<unsigned char, 8> out{};
    char* in_at = in.data();
    char* out_at = reinterpret_cast<char*>(out.data());
    std::size_t in_left = in.size(), out_left = out.size();
    // Puts the converter back in its initial state, so that a code which failed cannot affect the
    // next.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // A code that the encoding leaves free, or that is not one character, is skipped.
    if (iconv(converter, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1) ||
        in_left != 0 || out_left != out.size() - 4) {
      continue;
    }
    characters.insert(static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24));
  }
  iconv_close(converter);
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
  // Spares a folder without fonts the reading of every text.
  if (fonts.empty()) return fonts;
  // These come from the whole content, not just from `folder`.
  CharactersByFont characters = CharactersOfTexts(workshop);
  for (stage::FontData& font : fonts) {
    const auto used = characters.find(font.name);
    if (used == characters.end()) continue;
    AddPrintableAscii(used->second);
    // Languages can share a font: zh-CN and zh-TW name the same one, so it keeps the ranges of
    // both.
    for (const Language& language : Languages()) {
      if (language.font != font.name) continue;
      for (const CodeRange& range : language.common) AddCharactersOf(range, used->second);
    }
    font.file = CutFont(font.file, used->second, font.className);
  }
  return fonts;
}

}  // namespace content
