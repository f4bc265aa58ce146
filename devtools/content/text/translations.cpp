/*
 * Holds the table of languages and joins the content's texts.yaml files into one XML document. The
 * same entries serve two ends: collecting the characters that each font must keep, and baking the
 * document after checking languages and glyphs. Problems are gathered along the way and thrown
 * together at the end, so that one run reports as many as it can.
 */
#include "devtools/content/text/translations.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "devtools/content/files.h"
#include "devtools/content/problems.h"
#include "devtools/content/source/node.h"
#include "devtools/content/text/fonts.h"
#include "stage/text/characters.h"
#include "stage/text/fonts.h"

namespace content {
namespace {

// A font's name here must equal one that a fonts.yaml declares, or the glyph check throws.
constexpr std::string_view kLatin = "Mali Regular";
constexpr std::string_view kCyrillic = "Balsamiq Sans Regular";
constexpr std::string_view kChinese = "Aura光榮日 ";

// Punctuation and full-width forms, and the 3755 hanzi of level 1.
constexpr CodeRange kSimplified[] = {
    {"EUC-CN", 0xA1A1, 0xA1FE}, {"EUC-CN", 0xA3A1, 0xA3FE}, {"EUC-CN", 0xB0A1, 0xD7FE}};
// The 5401 frequent hanzi.
constexpr CodeRange kTraditional[] = {{"BIG5", 0xA440, 0xC67E}};
// The symbol and kana rows, and the 2965 kanji of level 1.
constexpr CodeRange kJapanese[] = {
    {"EUC-JP", 0xA1A1, 0xA2FE}, {"EUC-JP", 0xA4A1, 0xA5FE}, {"EUC-JP", 0xB0A1, 0xCFFE}};
// The 2350 common hangul syllables.
constexpr CodeRange kKorean[] = {{"EUC-KR", 0xB0A1, 0xC8FE}};

// The order of the rows is the order of the elements within each TRANSLATION. A row without a last
// member has no common ranges, so its font keeps only what the texts, the language's name and
// printable ASCII need.
constexpr Language kLanguages[] = {
    {"en", "English", kLatin, "English"},
    {"fr", "French", kLatin, "Français"},
    {"de", "German", kLatin, "Deutsch"},
    {"es", "Spanish", kLatin, "Español"},
    {"pt", "Portuguese", kLatin, "Português"},
    {"it", "Italian", kLatin, "Italiano"},
    {"nl", "Dutch", kLatin, "Nederlands"},
    {"pl", "Polish", kLatin, "Polski"},
    {"ro", "Romanian", kLatin, "Română"},
    {"da", "Danish", kLatin, "Dansk"},
    {"cs", "Czech", kLatin, "Čeština"},
    {"sv", "Swedish", kLatin, "Svenska"},
    {"tr", "Turkish", kLatin, "Türkçe"},
    {"vi", "Vietnamese", kLatin, "tiếng Việt"},
    {"fi", "Finnish", kLatin, "Suomi"},
    {"uk", "Ukrainian", kCyrillic, "Yкраїнська"},
    {"ru", "Russian", kCyrillic, "Русский"},
    {"zh-CN", "SimChinese", kChinese, "简体中文", kSimplified},
    {"zh-TW", "TradChinese", kChinese, "繁體中文", kTraditional},
    {"ja", "Japanese", "コーポレート・ロゴＭ", "日本語", kJapanese},
    {"ko", "Korean", "타이포_도담체 M", "한국어", kKorean},
};

void CheckGlyphs(const Node& text, const Language& language, const stage::Fonts& fonts) {
  const std::string font(language.font);
  if (!fonts.Has(font)) throw stage::Error("no fonts.yaml has a font named \"" + font + "\"");
  for (const stage::Character& character : stage::Analyse(text.Text(), text.key())) {
    // A line break is never drawn, so it needs no glyph.
    if (character.isLineBreak() || fonts.HasGlyph(font, character.code)) continue;
    // The code is written in hexadecimal without padding: é gives U+E9.
    std::ostringstream message;
    message << "the font of `" << language.code << "` lacks the character U+" << std::uppercase
            << std::hex << static_cast<std::uint32_t>(character.code) << "; use another";
    text.Fail(message.str());
  }
}

// Checks both ways: first that each key is a known language, then that no language is missing. In
// a YAML flow mapping an unquoted comma ends the text, so {en: Yes, sir} yields a stray key `sir`;
// hence the hint about quoting.
void CheckLanguages(const Node& entry) {
  for (const Node& text : entry.Entries()) {
    if (std::ranges::count(kLanguages, text.key(), &Language::code) == 0) {
      text.Fail("`" + text.key() + "` is not the code of a language (quote a text with a comma)");
    }
  }
  std::vector<std::string_view> missing;
  for (const Language& language : kLanguages) {
    if (!entry.Find(language.code)) missing.push_back(language.code);
  }
  if (!missing.empty()) entry.Fail("`" + entry.key() + "` lacks a text in " + Listed(missing));
}

// The map sorts entries by key, so the order of the output does not depend on which file holds a
// text. Each file is read in its own Try, which keeps a broken one from hiding the problems of the
// rest.
std::map<std::string, Node> ReadEntries(const std::filesystem::path& root, Problems& problems) {
  std::map<std::string, Node> entries;
  for (const std::filesystem::path& file : FilesBelow(root, "/texts.yaml")) {
    problems.Try([&] {
      const Node document = Node::Load(file);
      for (const Node& entry : document.Entries()) {
        // An entry that is already there is not replaced: the first one stays, and the message
        // gives both places.
        const auto [first, is_new] = entries.emplace(entry.key(), entry);
        if (is_new) continue;
        problems.Add(entry.Place() + ": `" + entry.key() + "` is already given at " +
                     first->second.Place());
      }
    });
  }
  return entries;
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

CharactersByFont CharactersOfTexts(const Workshop& workshop) {
  CharactersByFont characters;
  const auto add = [&](std::string_view text, const Language& language) {
    std::set<char32_t>& font = characters[std::string(language.font)];
    for (const stage::Character& character : stage::Analyse(text, std::string(language.code))) {
      font.insert(character.code);
    }
  };
  // The names in the language menu are drawn in the same fonts, so they count even when no text
  // uses their characters.
  for (const Language& language : kLanguages) add(language.local, language);
  Problems problems;
  for (const auto& [key, entry] : ReadEntries(workshop.root, problems)) {
    for (const Language& language : kLanguages) {
      // A missing language is passed over here; BakeTranslations is what reports it.
      if (const Node* text = entry.Find(language.code)) add(text->Text(), language);
    }
  }
  problems.ThrowIfAny();
  return characters;
}

std::string BakeTranslations(const Workshop& workshop) {
  // The whole fonts, not the cut ones: a cut font is itself made from these texts, so checking
  // against it would prove nothing.
  const std::vector<stage::FontData> font_files = ReadFonts(workshop.root, workshop);
  stage::Fonts fonts;
  for (const stage::FontData& font : font_files) fonts.Register(font);

  Problems problems;
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node table = document.append_child("language");
  for (const auto& named : ReadEntries(workshop.root, problems)) {
    problems.Try([&, &entry = named.second] {
      // Comes before the element is made, so an entry with a missing or unknown language adds
      // nothing to the table, and the Get calls below find every language.
      CheckLanguages(entry);
      pugi::xml_node translation = table.append_child("TRANSLATION");
      translation.append_attribute("name") = entry.key().c_str();
      for (const Language& language : kLanguages) {
        const Node& text = entry.Get(language.code);
        // Has a Try of its own, so that a lacking glyph in one language does not end the check of
        // the others.
        problems.Try([&] { CheckGlyphs(text, language, fonts); });
        translation.append_child(std::string(language.element).c_str()).text() =
            text.Text().c_str();
      }
    });
  }
  // Must come before the document is saved, as the table may lack the entries that failed.
  problems.ThrowIfAny();
  std::ostringstream xml;
  document.save(xml, "  ");
  return std::move(xml).str();
}

}  // namespace content
