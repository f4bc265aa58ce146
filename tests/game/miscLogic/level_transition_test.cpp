/*
 * Shows the chapter card between two gardens and checks its typed description, the walker that
 * accompanies the letters, and the effect of a language change. Speak() and ShowCard() do their
 * work inside Do(), and the tests then read the card's fields from the current scene. The card can
 * be shown repeatedly without waiting for the previous one to finish, which the tablet test uses
 * to go through every language and chapter.
 */
#include "game/miscLogic/level_transition.h"

#include "game/tools/language_class.h"
#include "game/tools/languages.h"
#include "stage/text/characters.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class ChapterCardTest : public support::GameFixture {
 protected:
  ChapterCardTest() {
    UseShippedInterface();
    for (int position = 1; position <= 9; ++position) AddGarden<CustomFunctions>(position);
  }

  void Speak(const std::string& language) {
    // The language is switched before it is announced, so a listener that looks up a translation
    // gets the new one.
    Do([&] {
      LanguageClass::me->changeLanguageByShort(language);
      bus().ChangedLanguage.Execute(language);
    });
  }
  void ShowCard(int chapter) {
    Do([&] {
      // The transition leads to the level after the current one, so the card of chapter 5 needs 4
      // here.
      LevelController::me->currentLevelInt = chapter - 1;
      LevelController::me->NextLevelTransition();
    });
  }
  TextField& description() { return scene().Get<TextField>("levelTF2"); }
};

TEST_F(ChapterCardTest, WholeLettersAppearOneByOneBehindTheCat) {
  Start();
  Speak("ja");
  ShowCard(5);
  const std::string whole = LanguageClass::me->GetTranslation("Menu_levelDescription5");
  std::string shown;
  int letters = 0;
  WaitUntil([&] {
    // The condition is polled repeatedly, so polls that find no new letter are passed over and the
    // checks run once per change.
    if (description().text() == shown) return false;
    shown = description().text();
    // These Japanese characters take three bytes each in UTF-8: after two letters the text must be
    // the first six bytes. Cutting by single bytes would show broken characters.
    EXPECT_EQ(shown, whole.substr(0, 3 * ++letters));
    const double middle = description().x() + description().CharacterBounds(letters - 1).center().x;
    EXPECT_NEAR(scene().Get("catw").x(), middle + 1, 1);
    return shown == whole;
  });
  WaitUntil([] { return !LevelController::me->IsChapterCardInPlay(); });
  EXPECT_EQ(LevelController::me->currentLevelInt, 5);
}

TEST_F(ChapterCardTest, AnotherLanguageChangesOnlyTheTitle) {
  Start();
  ShowCard(2);
  // Catches the card in the middle of typing, so the language changes while letters are still to
  // come. The sentence must still be completed in English.
  WaitUntil([&] { return description().text() == "Still"; });
  const std::string font = description().format().font;
  Speak("ru");
  EXPECT_EQ(scene().Get<TextField>("levelNumTF2").text(), "Глава 2");
  EXPECT_EQ(description().text(), "Still");
  EXPECT_EQ(description().format().font, font);
  WaitUntil([&] { return description().text() == "Still life with cat"; });
}

TEST_F(ChapterCardTest, EveryDescriptionLeavesRoomForTheWalkOnATablet) {
  constexpr double kCroppedOff = 79;  // at either side, at 4:3
  Start();
  for (const LanguageData& language : Languages()) {
    Speak(language.shortName);
    for (int chapter = 1; chapter <= 9; ++chapter) {
      ShowCard(chapter);
      // This is the walker's position right after the card appears, the start of its walk. It has
      // to lie inside the part a 4:3 screen shows.
      EXPECT_GT(scene().Get("catw").x(), kCroppedOff) << language.shortName << chapter;
    }
  }
}

TEST_F(ChapterCardTest, TheSisterEditionHasItsOwnWalker) {
  Start();
  // Set after Start(), so the walker has to be chosen when the card is made.
  settings().SPECIAL_BUILD = "Karvel";
  ShowCard(2);
  const double start = scene().Get("bunny").x();
  Wait(1);
  EXPECT_FALSE(scene().Get("catw").visible());
  EXPECT_TRUE(scene().Get("bunny").visible());
  // The walk covers about 80 units in one second.
  EXPECT_NEAR(scene().Get("bunny").x() - start, 80, 3);
}

}  // namespace
}  // namespace game
