/*
 * Measures how fast clips move under the playback controller, which steps them by its own ticks,
 * 20 a second by default, while the stage's own pace is 60 frames a second. SetUp builds one
 * garden of small clips, and the tests start and stop them through the controller, directly, or
 * from callbacks and events. Frames counted over a stretch of time then tell who is moving a clip:
 * about 20 a second for the controller, 60 for the stage.
 */
#include "game/controllers/playback_controller.h"

#include "game/controllers/graphics_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/lf.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

struct Yard : CustomFunctions {
  Yard() : CustomFunctions("yard") {}

  void Start() override {
    CustomFunctions::Start();
    OnEvent(
        "rang", [this] { ++rings; }, kPermanent);
  }

  int rings = 0;
};

class PlaybackTest : public support::GameFixture {
 protected:
  void SetUp() override {
    auto& package = AddGarden<Yard>(1, {{"bell", {{1, Stop()}, {2, Send("rang")}, {5, Stop()}}}});
    // The speed tests advance it by up to about 600 frames in a row, and FramesIn subtracts frame
    // numbers, so a loop back to 1 would spoil the count.
    const int wheel = package.Clip("wheel", {.frames = 1000});
    const int bell = package.Clip("bell", {.frames = 9});
    const int cart = package.Clip("cart", {.frames = 9, .children = {{wheel, "late", {}, 5}}});
    const int slide =
        package.Clip("slide", {.frames = 9,
                               .cues = {{1}},
                               .children = {{.symbol = wheel, .name = "girl", .held = true}}});
    package.Clip(
        "yard", {.children = {{wheel, "wheel"}, {bell, "bell"}, {cart, "cart"}, {slide, "slide"}}});
    StartInGarden(1);
  }

  PlaybackController& playback() { return *PlaybackController::me; }
  Clip& clip(std::string_view path) { return scene().GetClip(path); }
  int FramesIn(double seconds, const Clip& mc) {
    const int before = mc.currentFrame();
    Wait(seconds);
    return mc.currentFrame() - before;
  }
};

TEST_F(PlaybackTest, StepsClipsAtTheirOwnSpeeds) {
  // At 20 ticks a second, 2 seconds are 40 ticks. Speed 0.3 moves one frame every fourth tick,
  // which gives 10, and 1.5 counts as 2 frames a tick, which gives 80 and not 60. The tolerance is
  // one step.
  for (const auto& [speed, frames] :
       {std::pair{0.3, 10}, {0.5, 20}, {1, 40}, {1.5, 80}, {2, 80}, {8, 320}}) {
    ValuesOf(clip("wheel")).framesPerTick = speed;
    EXPECT_NEAR(FramesIn(2, clip("wheel")), frames, std::ceil(speed)) << speed;
  }
}

TEST_F(PlaybackTest, FollowsTheRateAndTheSpeedFactor) {
  playback().SetSpeedFactor(25);
  EXPECT_NEAR(FramesIn(1, clip("wheel")), 500, 1);
  playback().SetFps(32);
  // SetFps drops the factor of 25, or this would be 800; the factor of 2 set next applies to the
  // new rate.
  EXPECT_NEAR(FramesIn(1, clip("wheel")), 32, 1);
  playback().SetSpeedFactor(2);
  EXPECT_NEAR(FramesIn(1, clip("wheel")), 64, 1);
  Do([] { LevelController::me->ResetLevel(); });
  EXPECT_EQ(playback().GetSpeedFactor(), 1);
}

TEST_F(PlaybackTest, AClipThatRestsOnItsFirstFrameStaysThereAndItsProbeIsNotHeard) {
  Wait(1);
  EXPECT_EQ(clip("bell").currentFrame(), 1);
  // Frame 2 sends the event, so 0 rings shows that no step beyond frame 1 was heard.
  EXPECT_EQ(scene<Yard>().rings, 0);

  Do([&] { playback().GotoAndPlay(clip("bell")); });
  EXPECT_TRUE(playback().IsPlaying(clip("bell")));
  Wait(1);
  EXPECT_EQ(clip("bell").currentFrame(), 5);
  EXPECT_EQ(scene<Yard>().rings, 1);
  EXPECT_FALSE(playback().IsPlaying(clip("bell")));
}

TEST_F(PlaybackTest, TakesOverClipsThatACallbackPlaysOrATimelinePlaces) {
  scene().AddExecuteCallback([&] { clip("bell").Play(); });
  RunFrames(1);
  EXPECT_TRUE(playback().IsPlaying(clip("bell")));

  WaitUntil([&] { return clip("cart").currentFrame() == 9; });
  // The wheel appears on frame 5 of the cart and starts at 1; four ticks later the cart is on 9
  // and the wheel on 5.
  EXPECT_EQ(clip("cart.late").currentFrame(), 5);
  EXPECT_EQ(playback().GetUniqueMcID(clip("cart.late")), "cart_late");
  WaitUntil([&] { return clip("cart").currentFrame() == 1; }, 0.1);
}

TEST_F(PlaybackTest, AClipThatItsParentHoldsOnItsFramesMovesOnlyWithThatParent) {
  Wait(1);
  EXPECT_EQ(clip("slide.girl").currentFrame(), 1);
  // Starts on 2, past the cue that holds the slide on frame 1.
  Do([&] { playback().GotoAndPlay(clip("slide"), 2); });
  WaitUntil([&] { return clip("slide").currentFrame() == 9; });
  EXPECT_EQ(clip("slide.girl").currentFrame(), 9);
  Do([&] { playback().GotoAndStop(clip("slide"), 4); });
  Wait(1);
  EXPECT_EQ(clip("slide.girl").currentFrame(), 4);
}

TEST_F(PlaybackTest, AClipThatItsOwnEventStopsAndRestartsGoesOn) {
  // Runs while the bell is being stepped onto frame 2. The restart from 3 must win over the stop,
  // and it skips frame 2, so the event is not sent again.
  scene().OnEvent("rang", [&] {
    playback().GotoAndStop(clip("bell"));
    playback().GotoAndPlay(clip("bell"), 3);
  });
  Do([&] { playback().GotoAndPlay(clip("bell")); });
  Wait(1);
  EXPECT_EQ(clip("bell").currentFrame(), 5);
}

// Sent on again before the playback's next tick, it must not run ahead at the display's pace.
TEST_F(PlaybackTest, AClipPlayedTwiceBeforeATickStopsWhereItsSecondPlayEnds) {
  scene().AddExecuteCallback([&] {
    playback().GotoAndPlay(clip("bell"));
    clip("bell").PlayFrom(4);
  });
  Wait(1);
  EXPECT_EQ(clip("bell").currentFrame(), 5);
  EXPECT_FALSE(playback().IsPlaying(clip("bell")));
}

TEST_F(PlaybackTest, AClipThatCodeStopsDirectlyStaysStoppedUntilPlayedAgain) {
  Clip& wheel = clip("wheel");
  // Played again before the next tick, it goes on at the playback's pace, not the display's, once
  // that tick has come.
  Do([&] {
    wheel.StopAt(200);
    wheel.Play();
  });
  // Three stage frames fit between two ticks, hence the tolerance of 3; at the stage's pace the
  // count would be near 60.
  EXPECT_NEAR(FramesIn(1, wheel), 20, 3);

  Do([&] { wheel.StopAt(100); });
  EXPECT_EQ(FramesIn(1, wheel), 0);
  EXPECT_FALSE(playback().IsPlaying(wheel));
}

TEST_F(PlaybackTest, TheMenuHoldsAllButPopupsAndMarkedClips) {
  const auto in_popup = Make<Clip>("wheel");
  in_popup->SetName("popupwheel");
  layers().popups->AddChild(in_popup);
  playback().CheckMcs(*in_popup);

  MenuButtons::me->menuOpen = true;
  EXPECT_EQ(FramesIn(1, clip("wheel")), 0);
  EXPECT_NEAR(FramesIn(1, *in_popup), 20, 1);
  ValuesOf(clip("wheel")).playBehindPopup = true;
  EXPECT_NEAR(FramesIn(1, clip("wheel")), 20, 1);
}

TEST_F(PlaybackTest, AClipPlayedAgainWhileTrackedIsHeldWithTheRest) {
  Clip& wheel = clip("wheel");
  ASSERT_TRUE(playback().IsPlaying(wheel));
  Do([&] {
    wheel.PlayFrom(100);
    playback().Update();
    MenuButtons::me->menuOpen = true;
  });
  // Until the next tick of the timer at most.
  EXPECT_LE(FramesIn(1, wheel), 3);
  MenuButtons::me->menuOpen = false;
  EXPECT_NEAR(FramesIn(1, wheel), 20, 1);
}

TEST_F(PlaybackTest, LeavesIgnoredClipsAndNamesakesToTheStage) {
  const auto ignored = Make<Clip>("wheel");
  ValuesOf(*ignored).ignoreCustomPlayback = true;
  const auto namesake = Make<Clip>("wheel");
  namesake->SetName("wheel");
  Clip& original = clip("wheel");
  Do([&] {
    scene().AddChild(ignored);
    scene().AddChild(namesake);
    playback().Update();
  });
  // 60 in a second is the stage's own pace: the second clip of the same name is taken over once
  // the first is gone and Update has run.
  EXPECT_EQ(FramesIn(1, *ignored), 60);
  EXPECT_EQ(FramesIn(1, *namesake), 60);

  Do([&] {
    original.RemoveFromParent();
    playback().Update();
  });
  EXPECT_NEAR(FramesIn(1, *namesake), 20, 1);
}

TEST_F(PlaybackTest, SurvivesAnEventThatRemovesTheScene) {
  scene().OnEvent("rang", [] { LevelController::me->ResetLevel(); });
  // The bell's own event destroys it while it is being stepped. The weak handle tells when it is
  // gone, and the lookup after that finds the new scene's wheel.
  const Weak<Clip> old = stage::RefTo(clip("bell"));
  Do([&] { playback().GotoAndPlay(clip("bell")); });
  WaitUntil([&] { return old.expired(); }, 1);
  EXPECT_NEAR(FramesIn(1, clip("wheel")), 20, 1);
}

}  // namespace
}  // namespace game
