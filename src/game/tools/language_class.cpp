/*
 * Keeps the current language and looks texts up by key, then by the language's long name. The
 * constructor registers the fonts, settles the language, reads the shipped table and then requests
 * an online one. When that arrives, its entries replace those with the same key, and
 * ChangedLanguage tells the listeners. The current language is a pointer into a static list and is
 * never null, as a failed search leaves it alone.
 */
#include "game/tools/language_class.h"

#include <algorithm>
#include <pugixml.hpp>

#include "game/run.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/package/library.h"
#include "stage/text/fonts.h"

namespace game {
namespace {

constexpr std::string_view kFontClasses[] = {"MaliEmbedded", "logotypejp_mp_m_1", "AuraEmbedded",
                                             "Typo_DodamM", "BaliEmbedded"};

// Empty when this build has no online table.
std::string OnlineTableUrl() {
  const std::string& host = settings().edition().translationHost;
  if (host.empty()) return {};
  // Tested before the special builds, so a special build of this edition has an online table too.
  if (settings().IsKarvel()) return "https://" + host + "/translate/zeph-translations.xml";
  if (settings().SPECIAL_BUILD.empty()) return "https://" + host + "/zeph-translations.xml";
  return {};
}

}  // namespace

LanguageClass::LanguageClass() : Singleton(this) {
  const stage::Library& library = theStage().library();
  for (const std::string_view font : kFontClasses) {
    theStage().fonts().Register(library.GetFont(font));
  }
  // The fallback: a device language that is not in the list leaves English in place.
  changeLanguage("English");
  changeLanguageByShort(theStage().platform().system().facts().language);
  // The shipped table is required, so a damaged one throws. A bad online document merely leaves
  // the table as it was.
  if (!fillTranslation(library.GetDocument("translationsXML"))) {
    throw Error("The document translationsXML is damaged");
  }
  if (const std::string url = OnlineTableUrl(); !url.empty()) LoadTranslationsFromURL(url);
}

void LanguageClass::changeLanguageByShort(std::string_view short_name) {
  // The code must match in full: "zh-CN" is found, "zh" is not.
  const auto found = std::ranges::find(languageDataAr, short_name, &LanguageData::shortName);
  if (found != languageDataAr.end()) currentLanguageData = &*found;
}

void LanguageClass::changeLanguage(std::string_view long_name) {
  const auto found = std::ranges::find(languageDataAr, long_name, &LanguageData::longName);
  if (found != languageDataAr.end()) currentLanguageData = &*found;
}

// With IsKarvel set, the key "title" is first tried as "title_karvel" and then as itself. A text
// that is present but empty counts as found.
std::string LanguageClass::GetTranslation(const std::string& key) const {
  if (settings().IsKarvel()) {
    if (const std::string* text = FindText(key + "_karvel")) return *text;
  }
  if (const std::string* text = FindText(key)) return *text;
  // Every key is tried with this ending on touch devices, and few have such a wording.
  if (key.find("_touch") == std::string::npos) {
    trace(key + " not found in translation: " + currentLanguageData->longName);
  }
  return key;
}

bool LanguageClass::fillTranslation(std::string_view document) {
  // This reader skips a document type, so it neither expands nor fetches what one declares.
  pugi::xml_document xml;
  if (!xml.load_buffer(document.data(), document.size(),
                       pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8)) {
    return false;
  }
  const pugi::xml_node root = xml.document_element();
  // Checked before the table is touched, so that a web page sent in place of the table changes
  // nothing.
  if (std::string_view(root.name()) != "language") return false;

  for (const pugi::xml_node element : root) {
    const pugi::xml_attribute key = element.attribute("name");
    if (!key) continue;
    Entry entry;
    // An element named "play" whose child Dutch holds "Speel" makes
    // translationsObj["play"]["Dutch"] equal to "Speel".
    for (const pugi::xml_node text : element) entry[text.name()] = text.child_value();
    // The entry is replaced as a whole, not merged: a language that the new one lacks loses its
    // earlier text for this key. Of two elements with the same name the later wins.
    translationsObj[key.value()] = std::move(entry);
  }
  return true;
}

// The pointer leads into the table and holds until fillTranslation replaces that entry, so copy
// the text rather than keep the pointer.
const std::string* LanguageClass::FindText(const std::string& key) const {
  const auto entry = translationsObj.find(key);
  if (entry == translationsObj.end()) return nullptr;
  const auto text = entry->second.find(currentLanguageData->longName);
  return text == entry->second.end() ? nullptr : &text->second;
}

void LanguageClass::LoadTranslationsFromURL(const std::string& url) {
  theStage().platform().network().Get(url,
                                      [this, alive = Watch()](std::optional<std::string> body) {
                                        // The answer may come after this object is gone, so this
                                        // test must precede any use of its members.
                                        if (alive.expired()) return;
                                        theStage().Dispatch([&] {
                                          if (!body) {
                                            trace("no connection to language");
                                          } else if (fillTranslation(*body)) {
                                            // The language is still the same, but its texts may
                                            // differ, so listeners get the chance to read them
                                            // again.
                                            bus().ChangedLanguage.Execute(getLanguageShort());
                                          }
                                        });
                                      });
}

}  // namespace game
