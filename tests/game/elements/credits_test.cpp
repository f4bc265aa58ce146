/*
 * Opens the credits in their two forms, the roll and the outro, from a garden or from the menu,
 * and checks how they move, what they show and where their buttons lead. The helpers start the
 * game in garden 9 and return a counted reference, so a popup can be inspected after it has left
 * the stage. Language, device and edition are chosen before that start, apart from the one switch
 * made through the menu.
 */
#include "game/controllers/graphics_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/elements/credits_roll_popup.h"
#include "game/main.h"
#include "stage/text/text_field.h"
#include "tests/game/elements/menu_fixture.h"

namespace game {
namespace {

class CreditsTest : public MenuTest {
 protected:
  Ref<Popup> Open(const PopupClass& popup_class, const PopupOptions& options = {}) {
    StartInGarden(9);
    Do([&] { scene().OpenPopup(popup_class, options); });
    return RefTo(*scene().GetTopPopup());
  }

  Ref<Popup> OpenOutro() {
    const Ref<Popup> outro =
        Open(Main::GetCreditsOutroPopup(), {.drawOutline = false, .fromMouse = false});
    // Lets the outro finish its entrance before a test taps on it.
    Wait(3.2);
    return outro;
  }
};

TEST_F(CreditsTest, InAGardenTheRollStartsBelowTheScreenAndOnlyItsEndClosesIt) {
  const Ref<Popup> roll = Open(CreditsRollPopup::Class());
  const DisplayObject& credits = roll->Get("credits");
  EXPECT_GT(credits.BoundsOnStage().y, HEIGHT);
  // Mean rise per frame over ten frames. y shrinks as the credits climb, hence before minus after.
  const auto speed = [&] {
    const double before = credits.y();
    RunFrames(10);
    return (before - credits.y()) / 10;
  };
  Wait(1);
  EXPECT_FALSE(roll->closeButton->visible());
  EXPECT_NEAR(speed(), 1.6, 1e-6);
  Press({10, 10});
  // A held press makes the roll eight times as fast, 8 * 1.6 = 12.8, and letting go brings back
  // 1.6.
  EXPECT_NEAR(speed(), 12.8, 1e-6);
  Release({10, 10});
  EXPECT_NEAR(speed(), 1.6, 1e-6);

  WaitUntil([&] { return !scene().IsPopupOpen(); }, 60);
  // The roll closes as soon as the lower edge of the credits has passed the top of the screen, at
  // y = 0.
  EXPECT_NEAR(credits.BoundsOnStage().bottom(), -1, 1);
  // It stops counting as open before it has left the stage, so the closing animation needs this
  // wait.
  Wait(0.6);
  EXPECT_FALSE(roll->onStage());
  EXPECT_TRUE(layers().popups->children().empty());
  EXPECT_TRUE(layers().uiTop->children().empty());
}

TEST_F(CreditsTest, TheRollShowsNoKeyAndItsColumnsStayLevelUnderALongerTranslation) {
  Store("language", "ru");
  const Ref<Popup> roll = Open(CreditsRollPopup::Class());
  std::map<std::string, double> heights;
  for (const auto& child : roll->GetClip("credits").children()) {
    const auto* const field = dynamic_cast<TextField*>(child.get());
    if (!field) continue;
    // Text keys contain an underscore, as in misc_secret, so one on screen would be a key without
    // a translation.
    EXPECT_THAT(field->text(), testing::Not(testing::HasSubstr("_")));
    heights[field->text()] = field->y();
  }
  // at() throws if a heading is missing, so this also proves that the three are shown in Russian.
  EXPECT_NEAR(heights.at("Библиотеки"), heights.at("Инструменты и звук"), 0.5);
  EXPECT_NEAR(heights.at("Шрифты"), heights.at("Инструменты и звук"), 0.5);
  // Each heading's place in its column is as many blanks as it has letters.
  EXPECT_THAT(roll->Get<TextField>("credits.left").text(),
              testing::HasSubstr("\n" + std::string(10, ' ') + "\n"));
  // Шрифты has six letters and so leaves six blanks; Библиотеки, on the left, leaves ten.
  EXPECT_THAT(roll->Get<TextField>("credits.right").text(),
              testing::HasSubstr("\n" + std::string(6, ' ') + "\n"));
}

TEST_F(CreditsTest, FromTheMenuTheCloseButtonKeepsToTheTopRightOnEveryFrame) {
  StartInGarden(9);
  OpenView("info");
  TapOn("Menu_moreCredits");
  const Ref<Popup> roll = RefTo(*menu().GetTopPopup());
  ASSERT_TRUE(roll->closeButton->visible());
  const Point top_right{settings().rectDevice.width - 100, 100};
  EXPECT_NEAR((roll->closeButton->LocalToGlobal({}) - top_right).Length(), 0, 1e-6);
  // Moves the button away to prove that its place is set again on the next frame and not just once
  // at opening.
  Do([&] { roll->closeButton->SetPosition({0, 0}); });
  RunFrames(1);
  EXPECT_NEAR((roll->closeButton->LocalToGlobal({}) - top_right).Length(), 0, 1e-6);
}

TEST_F(CreditsTest, TheOutroLeadsToTheStoreTheSecretsAndANewGame) {
  const Ref<Popup> outro = OpenOutro();
  // A tap on the outro must not bring up the close button.
  Tap({10, 400});
  EXPECT_FALSE(outro->closeButton->visible());
  EXPECT_EQ(LinkOf("steampage_link"), "itch");
  EXPECT_EQ(LinkOf("buttonQVFb"), "studio-friends");

  TapOn("secrets_button");
  EXPECT_TRUE(Shown("achievementsHolder"));
  EXPECT_FALSE(Shown("levelsHolder"));
  EXPECT_EQ(Shown("achievementsButton")->alpha(), 1);
  OpenView("language");
  TapOn("language_ru");
  // Closes the menu, so that the next tap falls on the outro's own button, whose link now has to
  // follow the new language.
  TapOn("settingsButton");
  EXPECT_EQ(LinkOf("buttonQVFb"), "studio-russian");

  ASSERT_TRUE(Shown("outroSnapshot"));
  TapOn("play_again");
  EXPECT_TRUE(MenuController::me->IsActive());
  // A new game goes back to garden 1 but keeps the count of completed gardens.
  EXPECT_EQ(store().GetInt("currentLevel"), 1);
  EXPECT_EQ(store().GetInt("completedLevels"), 10);
  EXPECT_FALSE(Shown("outroSnapshot"));
  EXPECT_FALSE(outro->onStage());
  // The outro is held here, and its garden is gone.
  Do([] { bus().ChangedLanguage.Execute("en"); });
}

TEST_F(CreditsTest, OnTouchTheOutroAsksForAReviewThroughTheMenu) {
  UseTouchDevice();
  deviceOptions.system = "IOS";
  OpenOutro();
  EXPECT_EQ(LinkOf("Menu_review"), "apple?action=write-review");
}

TEST_F(CreditsTest, TheSisterEditionsOutroHasItsOwnLogoAndNoThanks) {
  // Has to come before OpenOutro, which starts the game.
  UseSisterEdition();
  const Ref<Popup> outro = OpenOutro();
  EXPECT_EQ(outro->GetClip("logo").currentFrame(), 2);
  EXPECT_FALSE(Shown("text_thankyou"));
}

}  // namespace
}  // namespace game
