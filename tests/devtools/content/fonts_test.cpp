#include "devtools/content/text/fonts.h"

#include "stage/text/characters.h"
#include "stage/text/typeface.h"
#include "tests/devtools/content/content_fixture.h"

namespace content {
namespace {

// A shipped font against the whole file that it was cut from.
struct Cut {
  stage::FontData whole, shipped;
  stage::Typeface whole_face{whole}, shipped_face{shipped};
};

class FontsTest : public ContentFixture {
 protected:
  FontsTest() {
    workshop.font_folders.push_back("/usr/share/fonts");  // the Chinese font comes as a package
    Write("garden/fonts.yaml",
          R"(latin: {name: "Mali Regular", file: Mali_400Regular.ttf, ascent: 1, descent: 0}
japanese: {name: "コーポレート・ロゴＭ", file: ZenMaruGothic_500Medium.ttf, ascent: 1, descent: 0}
chinese: {name: "Aura光榮日 ", file: LXGWWenKai-Regular.ttf, ascent: 1, descent: 0}
korean: {name: "타이포_도담체 M", file: Jua_400Regular.ttf, ascent: 1, descent: 0}
plain: {name: Plain, file: Mali_400Regular.ttf, ascent: 1, descent: 0}
)");
    Write("garden/texts.yaml",
          "Sign:\n  en: \"AVAW façade\"\n  vi: \"Người ấy\"\n  ja: 猫が「ニャー」\n");
    const std::vector<stage::FontData> whole = ReadFonts(workshop.root, workshop);
    const std::vector<stage::FontData> shipped =
        ReadFontsToShip(workshop.root / "garden", workshop);
    for (std::size_t i = 0; i < whole.size(); ++i) {
      cuts.push_back(std::make_unique<Cut>(whole[i], shipped[i]));
    }
  }

  const Cut& Font(const std::string& class_name) const {
    for (const auto& cut : cuts) {
      if (cut->whole.className == class_name) return *cut;
    }
    throw stage::Error("no font " + class_name);
  }

  std::vector<std::unique_ptr<Cut>> cuts;
};

std::u32string Codes(const std::string& text) {
  std::u32string codes;
  for (const stage::Character& character : stage::Analyse(text, "en")) codes += character.code;
  return codes;
}

TEST_F(FontsTest, ShippedFontsKeepEveryCharacterThatTheirTextsShow) {
  const struct {
    const char* font;
    std::string shown;  // by its languages' texts, their names in the menu and runtime text
  } kCases[] = {
      {"latin",
       "AVAW façade Người ấy English Español Čeština tiếng Việt 0123456789 -.:!?@#%&()[]~"},
      {"japanese", "猫が「ニャー」日本語 0123456789 -.:"},
  };
  for (const auto& [font, shown] : kCases) {
    const Cut& cut = Font(font);
    EXPECT_LT(cut.shipped.file.size(), cut.whole.file.size() / 2) << font;
    for (const char32_t character : Codes(shown)) {
      EXPECT_TRUE(cut.shipped_face.HasGlyph(character))
          << font << " lacks U+" << std::hex << static_cast<std::uint32_t>(character);
    }
  }
  // What no text shows is cut: a Thai letter, a German one.
  for (const char32_t character : {U'ก', U'ß'})
    EXPECT_FALSE(Font("latin").shipped_face.HasGlyph(character));
}

// A corrected text fetched while the game runs may use characters that no baked text does.
TEST_F(FontsTest, CjkAndKoreanFontsKeepTheCommonCharactersOfTheirScripts) {
  const struct {
    const char* font;
    std::string common;  // in no text
    char32_t rare;       // in the whole font, but in none of its script's common rows
  } kCases[] = {
      {"chinese", "猫貓犬。，「", U'龘'},  // simplified and traditional share the font
      {"japanese", "ねこネコ犬鳥。・", U'鼈'},
      {"korean", "고양이", U'ㄱ'},  // a letter alone, not a syllable
  };
  for (const auto& [font, common, rare] : kCases) {
    const Cut& cut = Font(font);
    for (const char32_t character : Codes(common)) {
      EXPECT_TRUE(cut.whole_face.HasGlyph(character));
      EXPECT_TRUE(cut.shipped_face.HasGlyph(character))
          << font << " lacks U+" << std::hex << static_cast<std::uint32_t>(character);
    }
    EXPECT_TRUE(cut.whole_face.HasGlyph(rare)) << font;
    EXPECT_FALSE(cut.shipped_face.HasGlyph(rare)) << font;
  }
}

TEST_F(FontsTest, ShippedFontsShapeTheirTextsAsTheWholeFilesDo) {
  const struct {
    const char* font;
    const char* language;
    std::string text;
  } kCases[] = {
      {"latin", "en", "AVAW façade"},  // kerned pairs
      {"latin", "vi", "Người ấy"},     // stacked marks
      {"japanese", "ja", "猫が「ニャー」"},
  };
  for (const auto& [font, language, text] : kCases) {
    const Cut& cut = Font(font);
    const auto whole = cut.whole_face.Shape(Codes(text), language);
    const auto shipped = cut.shipped_face.Shape(Codes(text), language);
    ASSERT_EQ(shipped.size(), whole.size()) << text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      EXPECT_EQ(shipped[i].character, whole[i].character) << text << " at " << i;
      EXPECT_DOUBLE_EQ(shipped[i].advance, whole[i].advance) << text << " at " << i;
      EXPECT_NEAR((shipped[i].offset - whole[i].offset).Length(), 0, 1e-9) << text << " at " << i;
      EXPECT_TRUE(cut.shipped_face.InkOf(shipped[i].id) == cut.whole_face.InkOf(whole[i].id))
          << text << " at " << i;
    }
  }
}

TEST_F(FontsTest, AFontThatNoLanguageNamesStaysWhole) {
  EXPECT_EQ(Font("plain").shipped.file, Font("plain").whole.file);
}

}  // namespace
}  // namespace content
