/*
 * Plays the shipped opening screen from the press on play to the first garden. The constructor
 * drops the "miscLogic.Intro" package and installs the shipped catalog, and a test that wants a
 * touch device chooses it before Start(). From there the tests follow the speech bubbles, the
 * vertical pan of the content holder, its mask, and the choice of garden to open.
 */
#include "game/controllers/graphics_controller.h"
#include "game/controllers/menu_controller.h"
#include "game/elements/text_bubble.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class IntroTest : public support::GameFixture {
 protected:
  IntroTest() {
    UseShippedInterface();
    packages.erase("miscLogic.Intro");
    catalog = ShippedCatalog();
  }

  static StartScreen& intro() { return *MenuController::me->menuItem; }
  static Container& holder() { return *layers().contentHolder; }
  // The point is in the screen's own coordinates and is converted at each press, so it holds for
  // desktop and phone layouts alike.
  void PressPlay() { Tap(intro().LocalToGlobal({642, 364.5})); }
  void WaitForNextScene() {
    WaitUntil([] { return LevelController::me->currentLevel != nullptr; });
  }

  // Every line begins at Zeph, and all of it is on the screen.
  void ExpectHimToSpeakHisLines() {
    int lines = 0;
    Ref<TextBubble> latest;
    // Registered before play is pressed, so the first bubble cannot be missed.
    const auto listening =
        bus().MadeTextbox.Register([&](TextBubble& bubble) { latest = RefTo(bubble); });
    PressPlay();
    // The first three lines belong to one clip and the fourth to another, so the cat is looked up
    // afresh for each line.
    for (const char* clip :
         {"sluipendekatopdak", "sluipendekatopdak", "sluipendekatopdak", "rennendekatopdak"}) {
      SCOPED_TRACE(++lines);
      WaitUntil([&] { return latest != nullptr; });
      Wait(0.45);
      const Rect cat = intro().GetClip("voorstehuisjes").Get(clip).BoundsIn(holder());
      // The bubble's origin goes through stage coordinates into the holder's, the space the cat
      // was measured in. It may lie up to 25 units outside the cat's bounds.
      EXPECT_TRUE(cat.Inflated(25).Contains(holder().GlobalToLocal(latest->LocalToGlobal({}))));
      EXPECT_GE(latest->BoundsOnStage().y, 0);
      // Without this the next round would accept the old bubble at once.
      latest.reset();
    }
  }
};

TEST_F(IntroTest, TheBubblesPointAtZephOnADesktop) {
  Start();
  ExpectHimToSpeakHisLines();
}

TEST_F(IntroTest, TheBubblesPointAtZephOnAPhone) {
  UseTouchDevice();
  Start();
  ExpectHimToSpeakHisLines();
}

TEST_F(IntroTest, ThePanWaitsForTheMenuAndIsUndoneOnLeaving) {
  Start();
  PressPlay();
  Wait(3);
  Do([] { bus().OpenedMenu.Execute(); });
  const double halfway = holder().y();
  // Half of the full pan of 332, so the menu opens while the movement is under way.
  EXPECT_NEAR(halfway, -166, 10);
  Wait(2);
  EXPECT_EQ(holder().y(), halfway);
  Do([] { bus().ClosedMenu.Execute(); });
  Wait(3.1);
  EXPECT_EQ(holder().y(), -332);
  WaitForNextScene();
  EXPECT_EQ(holder().y(), 0);
}

TEST_F(IntroTest, OnAPhoneItFillsTheScreenAndPutsTheMaskBack) {
  UseTouchDevice();
  Start();
  EXPECT_FALSE(holder().mask());
  EXPECT_NEAR(intro().Get("lucht").BoundsOnStage().x, 0, 1);
  // The right edge at 2400 shows the sky reaching across the whole phone screen.
  EXPECT_NEAR(intro().Get("lucht").BoundsOnStage().right(), 2400, 1);
  PressPlay();
  WaitForNextScene();
  ASSERT_TRUE(holder().mask());
  EXPECT_TRUE(holder().mask()->visible());
  EXPECT_NEAR(holder().LocalToGlobal(rectGame.center()).y, 1080 / 2, 1) << "the card is centred";
}

TEST_F(IntroTest, OncePassedItResumesAtAGardenThatExists) {
  AddGarden<CustomFunctions>(1);
  AddGarden<CustomFunctions>(5);
  AddGarden<CustomFunctions>(9);
  // With gardens 1, 5 and 9 present, a stored 0 opens 1, a stored 5 opens 5, and 12, beyond the
  // last, opens 9.
  for (const auto& [stored, opened] : {std::pair{0, 1}, {5, 5}, {12, 9}}) {
    Store("completedLevels", 9);
    Store("currentLevel", stored);
    Start();
    PressPlay();
    WaitForNextScene();
    EXPECT_EQ(LevelController::me->currentLevelInt, opened);
    Quit();
  }
}

}  // namespace
}  // namespace game
