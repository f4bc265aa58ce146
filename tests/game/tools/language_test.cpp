/*
 * Checks how texts are looked up in the current language, how bound text fields follow a change,
 * and how a table fetched online replaces entries of the shipped one. The fixture puts a small
 * table into the main package before the game starts. Most lookups go straight to LanguageClass,
 * while bound fields are refreshed through the ChangedLanguage event on the bus. The online tests
 * run a real network client against a local TLS server, and let its answer in only once a field is
 * bound and a listener is waiting.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "game/controllers/graphics_controller.h"
#include "game/tools/language_class.h"
#include "game/tools/textfield_handler.h"
#include "platform/sdl/curl_network.h"
#include "stage/text/text_field.h"
#include "tests/support/game_fixture.h"
#include "tests/support/tls_server.h"
#include "tests/support/wait_until.h"

namespace game {
namespace {

using support::TlsServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each entry covers a case: "cat" has blanks around its English text and an entity in it,
// "cat_karvel" exists in French only, and "poem" sits in an element of another name. In this raw
// string its \n is a backslash and a letter, not a line break.
constexpr char kShipped[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<language>
  <TRANSLATION name="cat">
    <English>
      Cat &amp; co
    </English>
    <French>Chat</French><Dutch>Kat</Dutch><Japanese>ねこ</Japanese>
  </TRANSLATION>
  <TRANSLATION name="cat_karvel"><French>Minou</French></TRANSLATION>
  <other name="poem"><English>one\ntwo\nthree</English></other>
</language>)";

// Has English only, so that a test can see whether the shipped French text of "cat" survives the
// refresh.
constexpr char kOnline[] =
    R"(<language><TRANSLATION name="cat"><English>Puss</English></TRANSLATION></language>)";

class Language : public support::GameFixture {
 protected:
  Language() { packages["main"].Document("translationsXML", kShipped); }

  static std::string Translate(const std::string& key) {
    return LanguageClass::me->GetTranslation(key);
  }
  // Setting the language alone does not refresh bound fields; the announcement does. Tests that
  // merely look up texts may leave it out.
  static void ChangeTo(const std::string& code) {
    LanguageClass::me->changeLanguageByShort(code);
    bus().ChangedLanguage.Execute(code);
  }
  static Ref<TextField> Bound(const std::string& key) {
    const auto field = Make<TextField>();
    field->SetFormat({.size = 20.9});
    TextfieldHandler::SetTextfieldTranslation(*field, key);
    return field;
  }
};

TEST_F(Language, StartsInTheSystemsLanguageAndIgnoresUnlistedCodes) {
  deviceOptions.language = "zh-TW";
  Start();
  // "zh" is not a listed code, so the language stays as the system set it.
  LanguageClass::me->changeLanguageByShort("zh");
  EXPECT_EQ(LanguageClass::me->getLanguageShort(), "zh-TW");
  EXPECT_EQ(LanguageClass::me->getFontForCurrentLanguage(), "Aura光榮日 ");
}

TEST_F(Language, AMissingTextShowsAsItsKeyAndIsTracedUnlessItIsATouchWording) {
  Start();
  EXPECT_EQ(Translate("cat"), "Cat & co");
  ChangeTo("fi");
  // The table has no Finnish, so the key itself comes back. The miss is traced, except for a key
  // ending in _touch.
  EXPECT_EQ(Translate("cat"), "cat");
  EXPECT_EQ(Translate("cat_touch"), "cat_touch");
  EXPECT_THAT(device().system().traces, Contains("cat not found in translation: Finnish"));
  EXPECT_THAT(device().system().traces, Not(Contains(HasSubstr("cat_touch"))));
  EXPECT_THAT(device().network().requests(), ElementsAre()) << "no host, so no request";
}

TEST_F(Language, TellsWhetherAKeyHasATextWithoutTracingTheMisses) {
  Start();
  LanguageClass::me->changeLanguageByShort("fr");
  // Taken before the lookups, so that the count at the end shows that neither miss left a trace.
  const std::size_t traced = device().system().traces.size();
  EXPECT_TRUE(LanguageClass::me->HasText("cat"));
  EXPECT_FALSE(LanguageClass::me->HasText("Chat")) << "a text is no key";
  LanguageClass::me->changeLanguageByShort("fi");
  EXPECT_FALSE(LanguageClass::me->HasText("cat"));
  EXPECT_EQ(device().system().traces.size(), traced);
}

TEST_F(Language, TheSisterEditionPrefersItsOwnWordingsAndItsOwnHost) {
  // The Karvel edition starts with a scene and a package of its own, which have to be there before
  // it is launched.
  AddPackage({"miscLogic.IntroKarvel", SceneClassOf<support::BlankStartScreen>()});
  packages["fontsAndPopupsKarvel"] = sharedPackage();
  buildSettings.addresses.karvel.translationHost = "sister.test";
  Start();
  ChangeTo("fr");
  EXPECT_EQ(Translate("cat"), "Chat");
  Quit();

  buildSettings.SPECIAL_BUILD = "Karvel";
  Start();
  ChangeTo("fr");
  // "cat_karvel" has a French text and wins over "cat". It has no Dutch one, so the lookup below
  // falls back to "Kat".
  EXPECT_EQ(Translate("cat"), "Minou");
  ChangeTo("nl");
  EXPECT_EQ(Translate("cat"), "Kat");
  // One request in all: the first run had no host set and sent none.
  EXPECT_THAT(device().network().requests(),
              ElementsAre("https://sister.test/translate/zeph-translations.xml"));
}

TEST_F(Language, WhatIsNoTranslationTableChangesNothingAndEntitiesStayUnexpanded) {
  Start();
  // Nothing at all, plain text, another root element, and a table cut off midway. The last holds
  // one complete entry, and even that must not be taken over.
  for (const char* document :
       {"", "Not found", R"(<html><p name="cat"><English>Oops</English></p></html>)",
        R"(<language><a name="cat"><English>Half</English></a><a name=)"}) {
    EXPECT_FALSE(LanguageClass::me->fillTranslation(document)) << document;
    EXPECT_EQ(Translate("cat"), "Cat & co");
  }
  LanguageClass::me->fillTranslation(
      R"(<!DOCTYPE language [<!ENTITY a "aaaa"><!ENTITY b SYSTEM "file:///etc/passwd">]>
         <language><a name="cat"><English>&a;&b;</English></a></language>)");
  // The references stay as written: neither the declared text nor the content of a file takes
  // their place.
  EXPECT_EQ(Translate("cat"), "&a;&b;");
}

TEST_F(Language, ABoundFieldFollowsInFontLeadingAndFromTheFirstChangeOnInHeight) {
  Start();
  ChangeTo("ja");
  const auto field = Bound("cat");
  field->SetY(100);
  EXPECT_EQ(field->text(), "ねこ");

  // The field was bound in Japanese and keeps its height of 100 at that point. Going to English
  // leaves it there, the next change to Japanese adds 11, and repeating that change must not add
  // 11 again.
  ChangeTo("en");
  EXPECT_EQ(field->format().font, "Mali Regular");
  EXPECT_EQ(field->format().leading, -13.5);
  EXPECT_EQ(field->y(), 100);
  ChangeTo("ja");
  ChangeTo("ja");
  EXPECT_EQ(field->y(), 111);
}

TEST_F(Language, AListenerMayReplaceTheKeyAndEscapedLineBreaksBreakLines) {
  Start();
  // The listener answers "poem" for every field, so the one bound to "cat" shows the poem. On the
  // way into a field, the escaped \n turn into real line breaks.
  const auto replacing = bus().prePopulateTextfield.Register([](const auto&) { return "poem"; });
  EXPECT_EQ(Bound("cat")->text(), "one\ntwo\nthree");
}

TEST_F(Language, FieldsOffTheDisplayAreForgottenWhenASceneIsDestroyed) {
  Start();
  // The returned reference is dropped at once, so the later changes also have to cope with a field
  // that nobody here holds.
  Bound("cat");
  const auto off_display = Bound("cat");
  const auto shown = Bound("cat");
  layers().ui->AddChild(shown);
  ChangeTo("fr");
  // After this only the field on the display is still followed: the other keeps its French text
  // when Dutch comes.
  bus().destroyedLevel.Execute();
  ChangeTo("nl");
  EXPECT_EQ(off_display->text(), "Chat");
  EXPECT_EQ(shown->text(), "Kat");
}

// A headless device with a real network, whose answers wait until the test lets them in.
class Connected : public platform::Platform {
 public:
  // Everything but the network is passed on to the given device, which is held by reference and
  // has to outlive this object.
  Connected(Platform& device, const std::string& certificates)
      : device_(device), network_(certificates) {}

  platform::sdl::CurlNetwork& network() override { return network_; }
  platform::Audio& audio() override { return device_.audio(); }
  platform::Clock& clock() override { return device_.clock(); }
  platform::Files& files() override { return device_.files(); }
  platform::Random& random() override { return device_.random(); }
  platform::Rating& rating() override { return device_.rating(); }
  platform::System& system() override { return device_.system(); }
  platform::Window& window() override { return device_.window(); }
  platform::Workers& workers() override { return device_.workers(); }
  std::vector<platform::Event> Poll() override { return device_.Poll(); }
  void SleepUntil(double milliseconds) override { device_.SleepUntil(milliseconds); }

 private:
  Platform& device_;
  platform::sdl::CurlNetwork network_;
};

class OnlineTable : public Language {
 protected:
  // What a field bound to "cat" says once the request has ended.
  std::string CatAfterRefresh(const TlsServer& server, const std::string& certificates) {
    Launch();  // installs the packages
    Quit();
    // The wait below looks for a trace, and one left by an earlier call would end it too soon.
    device().system().traces.clear();
    Settings online = buildSettings;
    online.addresses.base.translationHost = server.Url().substr(std::strlen("https://"));
    Connected connected(device(), certificates);
    Game game(connected, shell, online, catalog);
    for (int frame = 0; frame < 1200; ++frame) game.RunFrame();

    // Binding and listening come before the first Update, so the change cannot slip by unnoticed.
    const auto field = Bound("cat");
    bool ended = false;
    const auto listening = bus().ChangedLanguage.Register([&] { ended = true; });
    EXPECT_TRUE(support::WaitUntil([&] {
      connected.network().Update();
      // A refresh ends with the event, a failed request with the trace; the wait accepts either.
      return ended || std::ranges::count(device().system().traces, "no connection to language");
    }));
    // The online table lacks "poem", yet it is still found: entries that are not sent stay. A
    // plain lookup also leaves the escapes alone.
    EXPECT_EQ(Translate("poem"), "one\\ntwo\\nthree");
    LanguageClass::me->changeLanguageByShort("fr");
    EXPECT_EQ(Translate("cat"), ended ? "cat" : "Chat") << "an entry is replaced whole";
    // The language was switched to French without an announcement, so the field still shows its
    // English text.
    return field->text();
  }
};

TEST_F(OnlineTable, RefreshesBoundTextsButOnlyFromAServerThatIsTrustedAndWell) {
  const TlsServer good({{"/zeph-translations.xml", TlsServer::Ok(kOnline)}});
  // The body is a valid table, so only the status 500 can be the reason to turn it down.
  const TlsServer failing(
      {{"/zeph-translations.xml", std::string("HTTP/1.1 500 Sorry\r\n\r\n") + kOnline}});
  EXPECT_EQ(CatAfterRefresh(good, good.certificateFile()), "Puss");
  EXPECT_EQ(good.requests(), 1);
  // The server is in order, but the client is given the certificate of the other one, so the
  // connection must be refused and the shipped text stays.
  EXPECT_EQ(CatAfterRefresh(good, failing.certificateFile()), "Cat & co");
  EXPECT_EQ(CatAfterRefresh(failing, failing.certificateFile()), "Cat & co");
}

}  // namespace
}  // namespace game
