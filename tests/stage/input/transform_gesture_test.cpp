/*
 * Feeds presses, moves and releases to a gesture recogniser and checks the pan and scale it
 * reports. The log records the order of began, changed and ended, while the last update holds the
 * numbers. Updates are increments since the previous one, not totals since the press.
 */
#include "stage/input/transform_gesture.h"

#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

using platform::MouseInput;
using platform::TouchInput;
using enum platform::Phase;

class TransformGestureTest : public StageFixture {
 protected:
  TransformGestureTest() {
    gesture.began.Listen(Note("began")).Detach();
    gesture.changed.Listen(Note("changed")).Detach();
    gesture.ended.Listen(Note("ended")).Detach();
    for (auto* signal : {&gesture.began, &gesture.changed}) {
      signal->Listen([this](const TransformGesture::Update& update) { last = update; }).Detach();
    }
  }

  TransformGesture gesture{stage};
  TransformGesture::Update last;
};

TEST_F(TransformGestureTest, ATapOrAHoveringMouseIsNoGesture) {
  Send(TouchInput{kPress, {100, 100}, 1});
  // A move of less than 4 pixels is still a tap.
  Send(TouchInput{kMove, {103, 102}, 1});
  Send(TouchInput{kRelease, {103, 102}, 1});
  Send(MouseInput{kMove, {0, 0}});
  Send(MouseInput{kMove, {300, 300}});
  EXPECT_EQ(log, Log{});
}

TEST_F(TransformGestureTest, TheMousePansWhileItIsHeld) {
  Send(MouseInput{kPress, {100, 100}});
  Send(MouseInput{kMove, {130, 100}});
  // The first update carries the whole way from the press, the next one just the step from (130,
  // 100) to (131, 102).
  EXPECT_EQ(last.offset, (Point{30, 0}));
  Send(MouseInput{kMove, {131, 102}});
  EXPECT_EQ(last.offset, (Point{1, 2}));
  EXPECT_EQ(last.scale, 1);
  Send(MouseInput{kRelease, {131, 102}});
  EXPECT_EQ(log, (Log{"began", "changed", "ended"}));
}

TEST_F(TransformGestureTest, APinchScalesAndALiftedFingerCausesNoJump) {
  Send(TouchInput{kPress, {100, 100}, 1});
  Send(TouchInput{kPress, {200, 100}, 2});
  Send(TouchInput{kMove, {300, 100}, 2});
  // The midpoint goes from 150 to 200 and the distance between the fingers from 100 to 200, hence
  // an offset of 50 and a scale of 2.
  EXPECT_EQ(last.location, (Point{200, 100}));
  EXPECT_EQ(last.offset, (Point{50, 0}));
  EXPECT_EQ(last.scale, 2);

  Send(TouchInput{kRelease, {300, 100}, 2});
  Send(TouchInput{kMove, {105, 100}, 1});
  // Measured from the remaining finger's own last place, 100 to 105, not from the old midpoint at
  // 200. The gesture goes on, so ended is not logged.
  EXPECT_EQ(last.offset, (Point{5, 0}));
  EXPECT_EQ(last.scale, 1);
  EXPECT_EQ(log, (Log{"began", "changed"}));
}

TEST_F(TransformGestureTest, FingersThatStartOnOneSpotGiveNoInfiniteScale) {
  Send(TouchInput{kPress, {100, 100}, 1});
  Send(TouchInput{kPress, {100, 100}, 2});
  // The starting distance is 0, so a ratio of distances would divide by zero.
  Send(TouchInput{kMove, {200, 100}, 2});
  EXPECT_EQ(log, Log{"began"});
  EXPECT_EQ(last.scale, 1);
}

}  // namespace
}  // namespace stage
