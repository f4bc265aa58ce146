/*
 * Sends mouse and touch input to a stage and checks which object becomes the target, which signals
 * reach it and which cursor shows. The scene holds one button, the knob, and tests may lay a
 * picture with a hole over it. Listeners write to a shared log, so the order of its entries is the
 * order of the signals. Running frames without input shows what the pointer notices by itself.
 */
#include "stage/input/pointer.h"

#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

using platform::Cursor;
using platform::MouseInput;
using platform::TouchInput;
using enum platform::Phase;

constexpr Point kOnKnob{5, 5};
constexpr Point kElsewhere{500, 500};

class PointerTest : public StageFixture {
 protected:
  PointerTest() {
    // The hit mask below goes to the picture added last, so it must directly follow this call. Its
    // three cells are 10 units wide each, and the middle one, from x = 10 to 20, lets the pointer
    // through.
    const int ring = package.Box({0, 0, 30, 10});
    package.data.pictures.back().hitMask = {.cells = {3, 1}, .bits = {true, false, true}};
    package.Clip("ring", {.children = {{ring}}});
    Load();
    scene->SetName("scene");
    knob->SetName("knob");
  }

  // The names are copied into the log texts here, so an object must be named before it is watched.
  // Detach lets a listener outlive the handle that Listen returns.
  void Watch(DisplayObject& object) {
    PointerSignals& signals = object.pointer();
    signals.press.Listen(Note("press " + object.name())).Detach();
    signals.release.Listen(Note("release " + object.name())).Detach();
    signals.click.Listen(Note("click " + object.name())).Detach();
    signals.over.Listen(Note("over " + object.name())).Detach();
    signals.out.Listen(Note("out " + object.name())).Detach();
  }
  std::string TargetAt(Point point) { return stage.pointer().TargetAt(point).name(); }
  Cursor cursor() { return device.window().cursor(); }

  Ref<Container> scene = Add<Container>(stage.root());
  Ref<Button> knob = Add<Button>(*scene, Rect{0, 0, 30, 10});
};

TEST_F(PointerTest, GoesToTheTopmostVisibleObjectThatTakesInput) {
  const Ref<Clip> ring = Add<Clip>(*scene, "ring");
  ring->SetName("ring");
  // An object that is fully transparent still takes the pointer, unlike a hidden one.
  ring->SetAlpha(0);
  EXPECT_EQ(TargetAt(kOnKnob), "ring");
  EXPECT_EQ(TargetAt({15, 5}), "knob") << "through the hole in the picture";
  EXPECT_EQ(TargetAt(kElsewhere), "root");

  ring->mouseEnabled = false;
  EXPECT_EQ(TargetAt(kOnKnob), "knob");
  ring->mouseEnabled = true;
  ring->SetScale(0);
  EXPECT_EQ(TargetAt(kOnKnob), "knob");

  // The scene now takes the input in place of its children, but still only where a visible child
  // lies: once the knob is hidden, the root gets it.
  scene->mouseChildren = false;
  EXPECT_EQ(TargetAt(kOnKnob), "scene");
  knob->Hide();
  EXPECT_EQ(TargetAt(kOnKnob), "root");
  knob->Show();
  scene->SetTakesPointer(false);
  EXPECT_EQ(TargetAt(kOnKnob), "root");
}

TEST_F(PointerTest, AClickBubblesAndNeedsPressAndReleaseOnOneTarget) {
  Watch(*knob);
  scene->pointer().click.Listen(Note("click scene")).Detach();
  Send(MouseInput{kPress, kOnKnob});
  Send(MouseInput{kRelease, kOnKnob});
  EXPECT_EQ(TakeLog(),
            (Log{"over knob", "press knob", "release knob", "click knob", "click scene"}));

  // The press landed on the root, so the release on the knob makes no click. The mouse's jump away
  // and back still gives an out and an over.
  Send(MouseInput{kPress, kElsewhere});
  Send(MouseInput{kRelease, kOnKnob});
  EXPECT_EQ(TakeLog(), (Log{"out knob", "over knob", "release knob"}));
}

TEST_F(PointerTest, NoticesWhatChangesUnderAMouseAtRest) {
  Watch(*scene);
  RunFrames(20);
  EXPECT_EQ(TakeLog(), Log{}) << "the mouse has not been seen yet";
  Send(MouseInput{kMove, kOnKnob});
  knob->SetX(100);
  RunFrames(1);
  EXPECT_EQ(TakeLog(), (Log{"over scene", "out scene"}));

  knob->SetX(0);
  RunFrames(1);
  // A changed flag gets up to 20 frames to be noticed, whereas a moved or removed object must be
  // noticed in one.
  knob->mouseEnabled = false;
  RunFrames(20);
  EXPECT_EQ(TakeLog(), (Log{"over scene", "out scene"}));

  knob->mouseEnabled = true;
  RunFrames(20);
  // The exchange empties the fixture's reference first, so the knob can be destroyed with this
  // statement while the pointer rests on it.
  std::exchange(knob, nullptr)->RemoveFromParent();
  RunFrames(1);
  EXPECT_EQ(TakeLog(), (Log{"over scene", "out scene"}));
}

TEST_F(PointerTest, ShowsTheHandOverEnabledButtonsUnlessHidden) {
  Send(MouseInput{kMove, kOnKnob});
  EXPECT_EQ(cursor(), Cursor::kHand);
  stage.pointer().SetHidden(true);
  EXPECT_EQ(cursor(), Cursor::kHidden);
  stage.pointer().SetHidden(false);
  knob->enabled = false;
  RunFrames(1);
  EXPECT_EQ(cursor(), Cursor::kArrow);
  // The flag on the parent is enough to bring the hand back, although the button under the pointer
  // stays disabled.
  scene->handCursor = true;
  RunFrames(1);
  EXPECT_EQ(cursor(), Cursor::kHand);
}

TEST_F(PointerTest, FollowsTheFirstFingerAndLeavesNoHoverBehind) {
  Watch(*knob);
  Send(TouchInput{kPress, kOnKnob, 4});
  // Finger 4 is still down, so finger 9 is ignored from its press to its release, even when it
  // crosses the knob.
  Send(TouchInput{kPress, kElsewhere, 9});
  Send(TouchInput{kRelease, kOnKnob, 4});
  Send(TouchInput{kMove, kOnKnob, 9});
  Send(TouchInput{kRelease, kOnKnob, 9});
  RunFrames(20);
  EXPECT_EQ(log, (Log{"over knob", "press knob", "release knob", "click knob", "out knob"}));
}

TEST_F(PointerTest, AListenerMayDestroyItsOwnScene) {
  knob->pointer().release.Listen([this] { stage.root().RemoveChildren(); }).Detach();
  knob->pointer().click.Listen(Note("click")).Detach();
  stage.root().pointer().release.Listen(Note("release")).Detach();
  // With both fixture references gone, the tree alone keeps the scene alive, and the listener's
  // RemoveChildren destroys it in the middle of the release. That release still bubbles to the
  // root, but the click is dropped.
  const Weak<Button> watched = std::exchange(knob, nullptr);
  scene.reset();

  Send(MouseInput{kPress, kOnKnob});
  Send(MouseInput{kRelease, kOnKnob});
  EXPECT_EQ(log, Log{"release"});
  EXPECT_TRUE(watched.expired());
}

TEST_F(PointerTest, ADragKeepsItsGripWithinItsLimits) {
  scene->SetScale(2);
  Send(MouseInput{kPress, {10, 10}});
  stage.pointer().StartDrag(*knob, Rect{0, 0, 100, 20});
  Send(MouseInput{kMove, {70, 90}});
  // At scale 2 the press at (10, 10) grips the knob at (5, 5). The pointer at (70, 90) is (35, 45)
  // in the scene, less the grip (30, 40), and the limit cuts y to 20.
  EXPECT_EQ(knob->position(), (Point{30, 20}));

  scene->SetX(-20);
  RunFrames(1);
  // The resting pointer is now at (70 + 20) / 2 = 45 in the scene, less the grip 40.
  EXPECT_EQ(knob->position(), (Point{40, 20})) << "the view moved under the pointer";

  stage.pointer().StopDrag();
  Send(MouseInput{kMove, {0, 0}});
  EXPECT_EQ(knob->position(), (Point{40, 20}));
}

}  // namespace
}  // namespace stage
