/*
 * Moves through gardens on the fixture's device and checks the order of play, the stored progress
 * and how failed loads end. Packages and settings are prepared in the constructor, before a test
 * calls Start or StartInGarden, and stored values that a test needs must be put in before that
 * too. From there the tests ask the level controller, the scene or Main to move on and compare the
 * store, the current garden and the screen.
 */
#include "game/controllers/level_controller.h"

#include "game/controllers/menu_controller.h"
#include "game/elements/fader.h"
#include "game/main.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shown_text.h"

namespace game {
namespace {

struct Lawn : CustomFunctions {};
struct Pond : CustomFunctions {};

class LevelFlowTest : public support::GameFixture {
 protected:
  LevelFlowTest() {
    buildSettings.TRANSITIONS = false;
    // Position 2 gets no package, which the test of an absent garden relies on.
    for (const int position : {1, 3, 4, 9}) {
      AddGarden<Lawn>(position).Sound("tune" + std::to_string(position));
    }
    // The first test opens position 5 and expects a Pond, so a position in the order need not
    // equal the number in the package's name.
    AddPackage({"levelLogic.base.Level9", SceneClassOf<Pond>()});
  }

  LevelController& levels() { return *LevelController::me; }
  // First the garden to resume at, then how far the player has come: (3, 7) is a replay of garden
  // 3 with 7 reached.
  std::pair<int, int> ResumeAndReached() {
    return {store().GetInt("currentLevel"), store().GetInt("completedLevels")};
  }
};

TEST_F(LevelFlowTest, AnnouncesScenesInOrderAndDestroysTheStartScreen) {
  Start();
  std::string heard;
  Subscriptions held;
  held += bus().preGotoLevel.Register([&] { heard += "goto "; });
  held += bus().MenuToggled.Register([&](bool shown) { heard += shown ? "shown " : "hidden "; });
  held += bus().preCreatedLevel.Register([&](Clip& it) { heard += it.onStage() ? "? " : "new "; });
  held += bus().createdLevel.Register([&](Clip& it) { heard += it.name() + " "; });
  held += bus().preDestroyedLevel.Register([&] { heard += "leaving "; });
  held += bus().destroyedLevel.Register([&] { heard += "gone "; });

  // A weak handle, so that the test itself does not keep the start screen alive.
  const Weak<StartScreen> start_screen = MenuController::me->menuItem;
  OpenGarden(5);
  EXPECT_TRUE(start_screen.expired());
  Do([&] { levels().ResetLevel(); });
  // The reset adds leaving, gone and new, but no second goto.
  EXPECT_EQ(heard, "goto hidden new level5 leaving gone new level5 ");
  EXPECT_EQ(LevelFunctions::levelMe, &scene<Pond>());
}

TEST_F(LevelFlowTest, ReplayingAGardenLowersOnlyTheResumePosition) {
  Store("completedLevels", 7);
  StartInGarden(3);
  EXPECT_EQ(ResumeAndReached(), std::pair(3, 7));
  Do([&] { scene().CompletedLevel(); });
  EXPECT_EQ(ResumeAndReached(), std::pair(4, 7));
  WaitUntil([&] { return levels().currentLevelInt == 4; });
  EXPECT_EQ(device().audio().decoded().count("tune3"), 0u);
  EXPECT_EQ(device().audio().decoded().count("tune4"), 1u);
}

TEST_F(LevelFlowTest, TheLastGardenEndsOnTheStartScreenAndAResetForgetsOnlyProgress) {
  Store("secret_2", true);
  Store("level2", "a saved garden");
  StartInGarden(9);
  Do([&] { scene().CompletedLevel(); });
  // Garden 9 is the last: the resume position wraps to 1 while the reached count goes on to 10.
  EXPECT_EQ(ResumeAndReached(), std::pair(1, 10));
  EXPECT_TRUE(MenuController::me->IsActive());
  EXPECT_FALSE(levels().currentLevel);

  Do([] {
    Main::me->ResetLevels();
    Main::me->RestartGameExcludingSave();
  });
  Restart();
  EXPECT_EQ(ResumeAndReached(), std::pair(0, 0));
  EXPECT_FALSE(store().HasSetData("level2"));
  EXPECT_TRUE(store().GetFlag("secret_2"));

  Do([] { Main::me->RestartGame(); });
  EXPECT_FALSE(store().HasSetData("secret_2"));
}

TEST_F(LevelFlowTest, EmptyingTheSlotsKeepsProgressAndWritesTheStoreOnlyWhenAsked) {
  Store("completedLevels", 4);
  for (const char* slot : {"level1", "level9", "level1Karvel", "level5Karvel"})
    Store(slot, "saved");
  Start();
  Do([] { Main::me->ResetLevelsSave(/*save=*/false); });
  // The restart shows what was written to the store rather than what is in memory.
  Restart();
  EXPECT_TRUE(store().HasSetData("level9"));

  Do([] { Main::me->ResetLevelsSave(); });
  Restart();
  for (const char* slot : {"level1", "level9", "level1Karvel", "level5Karvel"}) {
    EXPECT_FALSE(store().HasSetData(slot)) << slot;
  }
  EXPECT_EQ(store().GetInt("completedLevels"), 4);
}

TEST_F(LevelFlowTest, AGardenAskedForWhileItIsBeingPreloadedOpens) {
  StartInGarden(3);
  // Held workers keep the preload unfinished while NextLevel asks for the same garden; the request
  // has to wait and go through one frame after the release.
  device().workers().Hold(true);
  levels().StreamLevel(4);
  levels().NextLevel();
  Wait(1);
  EXPECT_EQ(levels().currentLevelInt, 3);
  device().workers().Hold(false);
  RunFrames(1);
  EXPECT_EQ(levels().currentLevelInt, 4);
}

TEST_F(LevelFlowTest, AGardenThatCannotBeLoadedIsNamedAndTheGameGoesOn) {
  StartInGarden(3);
  device().files().Write(PackagePath(GardenName(4)), "cut short");
  Fader::me->FadeUp([&] { levels().NextLevel(); });
  Wait(5);
  EXPECT_TRUE(support::ShowsText("\"levelLogic.base.Level4\" could not be loaded"));
  EXPECT_EQ(ResumeAndReached(), std::pair(3, 3));
  EXPECT_EQ(scene().levelNum, 3);
  // The load fails while the fader covers the screen, so the fader must be sent back to 0 or the
  // garden would stay covered.
  EXPECT_EQ(Fader::me->targetAlpha(), 0);
  Tap({600, 400});
  EXPECT_FALSE(support::ShowsText("could not be loaded"));
}

TEST_F(LevelFlowTest, TheStartScreenComesBackWhenItsGardenIsMissing) {
  Start();
  MenuController::me->ToggleMenuTranstion([&] { levels().StreamAndGotoLevel(2); });
  Wait(1);
  EXPECT_TRUE(MenuController::me->IsActive());
}

TEST_F(LevelFlowTest, TheSisterEditionHasItsOwnPackagesKeysAndStore) {
  // Replaces the whole settings object, so the constructor's TRANSITIONS = false gives way to the
  // default.
  buildSettings = {.SPECIAL_BUILD = "Karvel", .TORVE_VERSION = true, .SKIP_MENU = true};
  packages["fontsAndPopupsKarvel"] = sharedPackage();
  AddPackage({"miscLogic.IntroKarvel", SceneClassOf<support::BlankStartScreen>()});
  AddPackage({"levelLogic.karvel.Level2Karvel", SceneClassOf<Pond>()});
  Start();
  EXPECT_EQ(scene<Pond>().levelNum, 2);
  EXPECT_EQ(levels().levelOrder.size(), 5u);
  EXPECT_EQ(levels().GetLevelString(3), "level3Karvel");
  EXPECT_EQ(store().GetInt("currentLevelKarvel"), 2);
  EXPECT_EQ(store().GetInt("completedLevelsKarvel"), 2);
  EXPECT_TRUE(store().saveFolder().ends_with("/Quillvane/Ostrevane/"));
}

}  // namespace
}  // namespace game
