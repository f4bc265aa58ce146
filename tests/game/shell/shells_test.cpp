/*
 * Checks how the game adapts to the window and the device it runs on: where the window and the
 * layers end up, where the side frames lie, what happens in the background, and when a review is
 * requested. Device options and the shell are set before the start, and later changes are injected
 * through the device and followed by a frame or a wait.
 */
#include "game/controllers/graphics_controller.h"
#include "game/controllers/sound_controller.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

using ShellTest = support::GameFixture;

void ExpectPlaced(const DisplayObject& layer, Point at, double scale) {
  EXPECT_NEAR(layer.x(), at.x, 0.01);
  EXPECT_NEAR(layer.y(), at.y, 0.01);
  EXPECT_NEAR(layer.scaleX(), scale, 0.0001);
}

// Counts direct children only. The cast yields null for whatever is not a clip, and hidden frames
// do not count.
int SideFramesIn(const Container& layer) {
  return std::ranges::count_if(layer.children(), [](const auto& child) {
    const auto* const clip = dynamic_cast<Clip*>(child.get());
    return clip && clip->className() == "FrameMCSide" && clip->visible();
  });
}

TEST_F(ShellTest, PlacesTheWindowWithinTheScreen) {
  Launch();
  const Rect window = *device().window().placement();
  // The window is centred across a screen of 1920: 390.18 + 1139.64 + 390.18.
  EXPECT_NEAR(window.x, 390.18, 0.01);
  EXPECT_NEAR(window.width, 1139.64, 0.01);
  EXPECT_DOUBLE_EQ(window.y, 125);
  EXPECT_DOUBLE_EQ(window.height, 780);
}

TEST_F(ShellTest, FitsTheLayersToEveryNewWindowSize) {
  deviceOptions.window = {1600, 900};
  Start();
  // The game measures 1284 by 845. The window allows 1600 / 1284 = 1.2461 across and 900 / 845 =
  // 1.0651 down; the game layer takes the smaller, uiFill the larger. uiShowAll holds the inverse
  // of the game layer: 1 / 1.0651 = 0.9389, and -116.21 * 0.9389 = -109.11.
  ExpectPlaced(*layers().game, {116.21, 0}, 1.0651);
  ExpectPlaced(*layers().uiShowAll, {-109.11, 0}, 0.9389);
  ExpectPlaced(*layers().uiFill, {0, 0}, 1.2461);

  device().window().Resize({1284, 1000});
  RunFrames(1);
  // Now the width fits exactly, and the 155 left over in height are split into 77.5 above and
  // below.
  ExpectPlaced(*layers().uiShowAll2, {0, 77.5}, 1);
  ExpectPlaced(*layers().uiShowAll, {0, -77.5}, 1);
  ExpectPlaced(*layers().uiFill, {0, 0}, 1.1834);
}

TEST_F(ShellTest, TheSplashCoversAWindowThatGrowsBeforeTheLayersExist) {
  Launch();
  device().window().Resize({2000, 1200});
  RunFrames(1);
  // The last child of the root is drawn on top.
  EXPECT_EQ(theStage().root().children().back()->BoundsOnStage(), (Rect{0, 0, 2000, 1200}));
}

TEST_F(ShellTest, SideFramesLieOverTheStartScreenButInsideAGarden) {
  AddGarden<CustomFunctions>(1);
  Start();
  EXPECT_EQ(SideFramesIn(*layers().game), 2);
  OpenGarden(1);
  EXPECT_EQ(SideFramesIn(*layers().contentHolder), 2);

  // The running game has to end before another shell can be started.
  Quit();
  shell = Shell::kTouch;
  Start();
  EXPECT_EQ(SideFramesIn(*layers().contentHolder), 0);
  OpenGarden(1);
  EXPECT_EQ(SideFramesIn(*layers().contentHolder), 2);
}

TEST_F(ShellTest, ATouchDeviceFallsSilentAndMaySleepInTheBackground) {
  UseTouchDevice();
  sharedPackage().Sound("tune");
  Start();
  SoundController::me->PlayMusic({"tune"});
  for (const bool active : {false, true}) {
    device().Inject(active ? platform::Notice::kActivated : platform::Notice::kDeactivated);
    RunFrames(1);
    EXPECT_EQ(device().audio().Find("tune")->volume, active ? 1 : 0);
    EXPECT_EQ(device().system().keptAwake, active);
  }
}

TEST_F(ShellTest, AsksForAReviewOnceEverTwoSecondsAfterTheOutroOpens) {
  UseTouchDevice();
  AddGarden<CustomFunctions>(1);
  device().rating().supported = device().rating().reviewSupported = true;
  const auto announce = [&](const char* name) {
    const auto popup = Make<Popup>();
    popup->qualifiedName = name;
    // The popup is merely announced on the bus, never opened; its qualified name tells the two
    // calls apart.
    bus().openedPopup.Execute(*popup, scene());
  };
  StartInGarden(1);
  announce("popupother");
  Wait(3);
  announce("elements::CreditsOutroPopup");
  // 1.9 and then 0.2 more seconds fall on either side of the two-second delay.
  Wait(1.9);
  EXPECT_EQ(device().rating().reviewRequests, 0);
  Wait(0.2);
  EXPECT_EQ(device().rating().reviewRequests, 1);

  // That the request was made has to outlast a restart.
  Restart();
  announce("elements::CreditsOutroPopup");
  Wait(3);
  EXPECT_EQ(device().rating().reviewRequests, 1);
}

TEST_F(ShellTest, AReviewThatTheDeviceCannotAskForIsNotTriedAgain) {
  UseTouchDevice();
  AddGarden<CustomFunctions>(1);
  StartInGarden(1);
  const auto outro = Make<Popup>();
  outro->qualifiedName = "elements::CreditsOutroPopup";
  bus().openedPopup.Execute(*outro, scene());
  Wait(2.1);
  EXPECT_EQ(device().rating().reviewRequests, 0);
  // The flag is stored although no request went out, so the attempt counts as made.
  EXPECT_TRUE(store().GetFlag("shownRating"));
}

}  // namespace
}  // namespace game
