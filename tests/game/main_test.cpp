/*
 * Runs the whole start-up and shutdown against a simulated device: splash, package loading, first
 * screen, stored settings and quitting. Packages, stored values and build settings are prepared
 * first, because Launch() and Start() act on what they find. Tests that look at the splash itself
 * use Launch() and then move time on by seconds or by frames. The others use Start() and inspect
 * the singletons it leaves behind.
 */
#include "game/main.h"

#include "game/controllers/debug_controller.h"
#include "game/controllers/menu_controller.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shown_text.h"

namespace game {
namespace {

// Asks for music as soon as it starts, so the test can tell whether the sound is held back until
// the splash has gone.
struct TunefulStartScreen : support::BlankStartScreen {
  void Start() override {
    BlankStartScreen::Start();
    PlayMusic({"tune"});
  }
};

class StartUpTest : public support::GameFixture {
 protected:
  // The cast is to a reference, so another kind of start screen throws std::bad_cast instead of
  // giving a false answer.
  bool OpeningPassed() {
    return dynamic_cast<support::BlankStartScreen&>(*MenuController::me->menuItem).passed;
  }
};

TEST_F(StartUpTest, TheSplashStaysThreeSecondsAndTheMusicWaitsForIt) {
  AddPackage({"miscLogic.Intro", SceneClassOf<TunefulStartScreen>()}).Sound("tune");
  Launch();
  PressKey(platform::kKeyEscape);
  EXPECT_EQ(device().audio().Find("introSound")->volume, 0.1);
  Wait(2.9);
  EXPECT_TRUE(MenuController::me->IsActive());
  EXPECT_FALSE(device().audio().IsPlaying("tune"));

  // Together with the 2.9 seconds above, the 0.1 makes up the three seconds of the splash.
  WaitUntil([] { return Main::me->gameStarted; }, 0.1);
  EXPECT_TRUE(device().audio().IsPlaying("tune"));
  EXPECT_EQ(Main::me->frame, 0);
  Wait(1.2);
  EXPECT_EQ(theStage().root().children().size(), 1u);
}

TEST_F(StartUpTest, TheSplashWaitsForSlowPackages) {
  device().workers().Hold(true);
  Launch();
  // Longer than the splash lasts, so only the held workers can still be delaying the game.
  Wait(5);
  device().workers().Hold(false);
  RunFrames(1);
  EXPECT_FALSE(Main::me->gameStarted);
  RunFrames(2);
  EXPECT_EQ(Main::me->frame, 1);
}

TEST_F(StartUpTest, WholeMillisecondsOfFramesAddUpToTheClock) {
  Start();
  int total = 0;
  for (int i = 0; i < 600; ++i) {
    RunFrames(1);
    // A frame at 60 per second is 16.67 ms. Always cutting it to 16 would total 9,600 after 600
    // frames, and always rounding it to 17 would total 10,200, so the remainder has to be carried
    // over.
    total += Main::me->deltaTime;
  }
  EXPECT_NEAR(total, 10'000, 1);
}

TEST_F(StartUpTest, AFirstStartTakesTheSystemsLanguageAndNoDebugMode) {
  deviceOptions.language = "nl";
  buildSettings.DEBUG = buildSettings.SKIP_MENU = true;
  Start();
  EXPECT_EQ(store().GetText("language"), "nl");
  EXPECT_FALSE(OpeningPassed());
  EXPECT_FALSE(DebugController::me);
  EXPECT_EQ(device().audio().masterVolume(), 1);
}

TEST_F(StartUpTest, ALaterStartAppliesWhatWasStored) {
  Store("soundEnabled", false);
  Store("fullscreenEnabled", true);
  Store("completedLevels", 1);
  device().files().Write(saveFolder() + "debug", "");
  Start();
  EXPECT_EQ(device().audio().TimesPlayed("introSound"), 0);
  EXPECT_EQ(device().audio().masterVolume(), 0);
  EXPECT_TRUE(device().window().fullscreen());
  EXPECT_TRUE(OpeningPassed());
  EXPECT_TRUE(DebugController::me);
}

TEST_F(StartUpTest, AMissingPackageIsNamedAndAClickClosesTheGame) {
  // Launch() survives the loss of this package and the screen names it, whereas losing "main"
  // makes Launch() throw.
  packages.erase("fontsAndPopups");
  Launch();
  Wait(4);
  EXPECT_TRUE(support::ShowsText("\"fontsAndPopups\" could not be loaded"));
  Tap({10, 10});
  RunFrames(1);
  EXPECT_FALSE(running());
}

TEST_F(StartUpTest, WithoutTheSplashsPackageNoGameStarts) {
  packages.erase("main");
  EXPECT_THROW(Launch(), Error);
  EXPECT_FALSE(Streamer::me);
}

TEST_F(StartUpTest, QuittingLeavesNothingBehind) {
  AddGarden<CustomFunctions>(1);
  StartInGarden(1);
  Do([&] { scene().LockInteraction(); });
  // Weak, so that the test does not itself keep the garden alive.
  const Weak<LevelFunctions> garden = LevelController::me->currentLevel;
  Quit();
  EXPECT_TRUE(garden.expired());
  EXPECT_FALSE(Main::me || LevelController::me || SaveLoader::me || LevelFunctions::levelMe);
  // A static outlives its scene and would leak into the next game unless quitting resets it.
  EXPECT_FALSE(LevelFunctions::cinematicBarsPresent);
}

}  // namespace
}  // namespace game
