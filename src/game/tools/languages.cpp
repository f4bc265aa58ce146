/*
 * Holds the list of languages and picks the lettering for a language code. Both functions hand out
 * static data that is built on the first call and stays put, so callers may keep pointers into it.
 */
#include "game/tools/languages.h"

namespace game {

std::span<const LanguageData> Languages() {
  // LanguageClass compares these codes and long names letter for letter, the long names also with
  // the element names in the translation table. A changed spelling here would cut a language off
  // from its texts.
  static const LanguageData kLanguages[] = {
      {"en", "English", "English"},         {"fr", "French", "Français"},
      {"de", "German", "Deutsch"},          {"es", "Spanish", "Español"},
      {"pt", "Portuguese", "Português"},    {"it", "Italian", "Italiano"},
      {"nl", "Dutch", "Nederlands"},        {"pl", "Polish", "Polski"},
      {"ro", "Romanian", "Română"},         {"da", "Danish", "Dansk"},
      {"cs", "Czech", "Čeština"},           {"sv", "Swedish", "Svenska"},
      {"tr", "Turkish", "Türkçe"},          {"vi", "Vietnamese", "tiếng Việt"},
      {"fi", "Finnish", "Suomi"},           {"uk", "Ukrainian", "Yкраїнська"},
      {"ru", "Russian", "Русский"},         {"zh-CN", "SimChinese", "简体中文"},
      {"zh-TW", "TradChinese", "繁體中文"}, {"ja", "Japanese", "日本語"},
      {"ko", "Korean", "한국어"},
  };
  return kLanguages;
}

const Lettering& LetteringFor(std::string_view short_name) {
  static const Lettering kLatin{"Mali Regular", -27, 0};
  static const Lettering kCyrillic{"Balsamiq Sans Regular", -4, 3};
  static const Lettering kChinese{"Aura光榮日 ", 7, 11};  // the space is part of the name
  static const Lettering kJapanese{"コーポレート・ロゴＭ", 0, 11};
  static const Lettering kKorean{"타이포_도담체 M", 25, 11};

  // Codes are compared whole, so "ru" gets the Cyrillic font, while "ru-RU" would get the Latin
  // one.
  if (short_name == "uk" || short_name == "ru") return kCyrillic;
  if (short_name == "zh" || short_name == "zh-CN" || short_name == "zh-TW") return kChinese;
  if (short_name == "ja") return kJapanese;
  if (short_name == "ko") return kKorean;
  return kLatin;
}

}  // namespace game
