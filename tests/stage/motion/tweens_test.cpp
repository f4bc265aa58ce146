/*
 * Runs tweens on a container frame by frame, 60 to the second, and compares its values with the
 * curve's exact ones. Completion callbacks write to the log, which shows which tweens reached
 * their end. Several tests drop the last reference to a subject to check that its tweens end
 * quietly.
 */
#include "stage/motion/tweens.h"

#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweensTest : public StageFixture {
 protected:
  Tweens& tweens = stage.tweens();
  Ref<Container> box = Add<Container>(stage.root());
};

TEST_F(TweensTest, EasesOutByDefaultAndCompletesExactlyOnTheGoal) {
  tweens.To(*box, 1, {.x = 100, .scale = 3}, {.onComplete = Note("done")});
  RunFrames(30);
  // Halfway, the default curve gives 1 - 0.5 * 0.5 = 0.75: x is 75 and the scale 1 + 2 * 0.75 =
  // 2.5.
  EXPECT_NEAR(box->x(), 75, 1e-6);
  EXPECT_NEAR(box->scaleY(), 2.5, 1e-6);
  RunFrames(29);
  EXPECT_THAT(log, IsEmpty());
  RunFrames(5);
  EXPECT_EQ(box->x(), 100);
  EXPECT_THAT(log, ElementsAre("done"));
  EXPECT_THAT(tweens.Of(*box), IsEmpty());
}

TEST_F(TweensTest, ADelayedTweenTakesOverOnlyItsOwnValuesAndOnlyOnceItStarts) {
  tweens.To(*box, 2, {.x = 200, .y = 200}, {.ease = ease::Linear});
  tweens.To(*box, 0.5, {.x = 0}, {.ease = ease::Linear, .delay = 1});
  RunFrames(60);
  EXPECT_NEAR(box->x(), 100, 1e-6);
  RunFrames(15);
  // The second tween starts from the 100 reached when its delay ends, and is halfway to 0. The
  // first one keeps y and still brings it to 200.
  EXPECT_NEAR(box->x(), 50, 1e-6);
  RunFrames(45);
  EXPECT_EQ(box->position(), (Point{0, 200}));
}

TEST_F(TweensTest, OneThatIsKilledSupersededOrOrphanedNeverCompletes) {
  tweens.To(*box, 0.5, {.y = 1}, {.onComplete = Note("killed")})->Kill();
  tweens.To(*box, 0.5, {.x = 1}, {.onComplete = Note("superseded")});
  tweens.To(*box, 0.5, {.x = 2}, {.onComplete = Note("kept")});
  // The container is a temporary that dies with this statement, as a tween does not keep its
  // subject alive.
  tweens.To(*stage.Make<Container>(), 0.5, {.x = 1}, {.onComplete = Note("orphaned")});
  RunFrames(60);
  EXPECT_THAT(log, ElementsAre("kept"));
}

TEST_F(TweensTest, CanBePausedRetargetedStretchedAndSought) {
  const Ref<Tween> tween = tweens.To(*box, 1, {.x = 100}, {.ease = ease::Linear});
  RunFrames(30);
  tween->Pause();
  RunFrames(100);
  EXPECT_NEAR(box->x(), 50, 1e-6);

  tween->Resume();
  tween->goal().x = 200;
  // A new duration keeps the progress, not the time elapsed: from 0.5, half a second of two adds
  // 0.25, and 0.75 of the new goal is 150.
  tween->SetDuration(2);
  RunFrames(30);
  EXPECT_NEAR(box->x(), 150, 1e-6);

  tween->SetProgress(0.1);
  // Seeking takes effect at once, without a frame.
  EXPECT_NEAR(box->x(), 20, 1e-6);
}

TEST_F(TweensTest, ACallbackMayDestroyTheSubjectOfOtherTweens) {
  tweens.After(*box, 0.1, [this] { std::exchange(box, nullptr)->RemoveFromParent(); });
  tweens.To(*box, 1, {.x = 100}, {.onComplete = Note("done")});
  RunFrames(70);
  EXPECT_THAT(log, IsEmpty());
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const ease::Curve& curve : std::vector<ease::Curve>{
           ease::QuadIn, ease::QuadOut, ease::QuadInOut, ease::SineInOut, ease::ElasticOut,
           ease::BounceOut, ease::PowerOut(4), ease::BackIn(3), ease::BackOut()}) {
    EXPECT_NEAR(curve(0), 0, 1e-9);
    EXPECT_NEAR(curve(1), 1, 1e-9);
    // A step of a thousandth may change the value by 0.02 at most, which allows steep curves but
    // no break between their pieces.
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(curve(i / 1000.0), curve((i + 1) / 1000.0), 0.02);
  }
}

}  // namespace
}  // namespace stage
