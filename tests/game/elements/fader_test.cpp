/*
 * Checks the full-screen fade and the cinematic bars by the state of their display objects at
 * chosen moments. The waits fall just before or just after a change, so they pin down its timing
 * as well as its result.
 */
#include "game/elements/fader.h"

#include "game/controllers/graphics_controller.h"
#include "game/elements/cinematic_bars.h"
#include "game/main.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

class FadeTest : public support::GameFixture {
 protected:
  void SetUp() override { Start(); }

  DisplayObject& overlay() { return *layers().fade->children().front(); }
};

TEST_F(FadeTest, ATransitionRunsItsCallbackInTheDarkAndBlocksInputUntilThen) {
  int calls = 0;
  Fader::me->Transition([&] {
    ++calls;
    EXPECT_EQ(overlay().alpha(), 1);
    EXPECT_TRUE(Fader::me->IsInTransition());
  });
  // Input is blocked at once. By 0.45 s the screen is dark, the callback has run and input is
  // back, but the transition goes on until some time between 3.25 and 3.35 s.
  EXPECT_FALSE(Main::me->mouseChildren);
  Wait(0.45);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(overlay().alpha(), 1);
  EXPECT_TRUE(Main::me->mouseChildren);
  Wait(2.8);
  EXPECT_TRUE(Fader::me->IsInTransition());
  Wait(0.1);
  EXPECT_FALSE(Fader::me->IsInTransition());
  EXPECT_EQ(overlay().alpha(), 0);
}

TEST_F(FadeTest, AnInterruptedFadeNeverRunsItsCallback) {
  Fader::me->Transition([] { ADD_FAILURE(); });
  Wait(0.1);
  Fader::me->FadeTo(0.5);
  // Longer than a whole transition, so a callback still pending would have run by now.
  Wait(4);
  EXPECT_EQ(overlay().alpha(), 0.5);
}

TEST_F(FadeTest, TheOverlayFollowsTheWindow) {
  device().window().Resize({700, 900});
  RunFrames(1);
  EXPECT_EQ(overlay().BoundsOnStage(), (Rect{0, 0, 700, 900}));
}

TEST_F(FadeTest, BarsThatReappearWhileLeavingStay) {
  const DisplayObject& top = *layers().bars->children().front();
  const DisplayObject& bottom = *layers().bars->children().back();
  CinematicBars::me->Appear();
  Wait(1);
  CinematicBars::me->Disappear();
  Wait(0.5);
  // Comes while the bars are still leaving. The hiding due at the end of that move must be
  // dropped, or they would vanish after their return.
  CinematicBars::me->Appear();
  Wait(1);
  EXPECT_TRUE(top.visible() && bottom.visible());
  EXPECT_EQ(top.BoundsOnStage(), (Rect{0, 0, 1284, 80}));
  EXPECT_EQ(bottom.y(), 765);

  CinematicBars::me->Disappear();
  Wait(0.75);
  EXPECT_FALSE(top.visible() || bottom.visible());
}

}  // namespace
}  // namespace game
