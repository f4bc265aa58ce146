#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "game/tools/languages.h"
#include "game/tools/singleton.h"
#include "stage/base/lifetime.h"

namespace game {

// The current language and the translation table.
class LanguageClass : public Singleton<LanguageClass>, private stage::Lifetime {
 public:
  // Registers the fonts, reads the shipped table and asks for the online one. The packages that
  // hold the first two must be loaded.
  LanguageClass();

  const std::span<const LanguageData> languageDataAr = Languages();

  // An unlisted language changes nothing. Raising ChangedLanguage is up to the caller.
  void changeLanguageByShort(std::string_view short_name);
  void changeLanguage(std::string_view long_name);
  const std::string& getLanguageShort() const { return currentLanguageData->shortName; }
  bool IsEnglish() const { return getLanguageShort() == "en"; }

  // The key itself when the table has no text for it in the current language.
  std::string GetTranslation(const std::string& key) const;
  // The table has a text for the key in the current language; asking traces nothing.
  bool HasText(const std::string& key) const { return FindText(key) != nullptr; }
  // Replaces the entries that the document holds. Answers false, and changes nothing, when it is no
  // translation document.
  bool fillTranslation(std::string_view document);

  static const std::string& getFontForLanguage(std::string_view short_name) {
    return LetteringFor(short_name).font;
  }
  static int getLeadingForLanguage(std::string_view short_name) {
    return LetteringFor(short_name).leading;
  }
  static int getOffsetYForLanguage(std::string_view short_name) {
    return LetteringFor(short_name).offsetY;
  }
  const std::string& getFontForCurrentLanguage() const {
    return getFontForLanguage(getLanguageShort());
  }
  int getLeadingForCurrentLanguage() const { return getLeadingForLanguage(getLanguageShort()); }

 private:
  using Entry = std::map<std::string, std::string>;  // by the language's long name

  const std::string* FindText(const std::string& key) const;
  void LoadTranslationsFromURL(const std::string& url);

  const LanguageData* currentLanguageData = &languageDataAr.front();
  std::map<std::string, Entry> translationsObj;
};

}  // namespace game
