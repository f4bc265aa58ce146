/*
 * Plays a jointed leg in a symbol and checks where its foot is at given frames. Perform bakes the
 * symbol with the layer under test and must come first, as it sets `clip`. Foot then jumps to a
 * frame and reads the hotspot that hangs on the foot, while Wait lets the stage run with the
 * timeline standing still.
 */
#include "tests/devtools/content/content_fixture.h"

namespace content {
namespace {

// A leg of two bones of 50 units, whose hip is 80 above the ground.
class RigTest : public ContentFixture {
 protected:
  RigTest() {
    Write("cast/leg.rig.yaml", R"(
leg:
  art: art
  parts:
    shadow: {ground: true}
    thigh: {at: [0, -80]}
    shin: {on: thigh, at: [0, 50]}
    foot: {show: red, on: shin, at: [0, 50], bend: 1}
  poses:
    back: {foot: {reach: [-40, 0]}}
    front: {foot: {reach: [40, 0]}}
    kick: {thigh: -90}
  actions:
    sway: {rest: 8, ease: linear, keys: {0: back, 0.5: front}}
    walk: {cycle: 8, stride: 100, ease: linear, keys: {0: back, 0.5: front}}
    step: {once: 4, travel: [0.5, 1], ease: linear, keys: {0: back, 1: front}}
    pause: {cycle: 20, keys: {0: back, 0.2: front, 0.6: front}}
small: {like: leg, size: 0.5, poses: {kick: {thigh: {by: [20, 0]}}}})");
  }

  // A symbol with that layer, and a hotspot on each part of its rig.
  void Perform(const std::string& layer) {
    // The layer text is spliced into a YAML mapping that is already open, so it must be a list of
    // keys without braces. The blue square hangs 200 above the foot and shows that drawn layers
    // follow it too.
    clip =
        &Show("it:\n  frames: 40\n  labels: {later: 30}\n  layers:\n    - {id: leg, " + layer + R"(}
    - {name: foot, hotspot: [0, 0, 2, 2], on: leg.foot}
    - {name: knee, hotspot: [0, 0, 2, 2], on: leg.shin}
    - {show: art#blue, at: [0, -200], on: leg.foot})");
  }

  stage::Point Foot(int frame) {
    clip->StopAt(frame);
    return clip->Get("foot").position();
  }

  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) stage.RunFrame();
  }

  stage::Clip* clip = nullptr;
};

// The cycle of 8 frames puts `back` on frame 1 and `front` on frame 5, so the foot goes 20 units a
// frame. With the foot at 0 the hip is 80 above it, and two bones of 50 put the knee sqrt(50² -
// 40²) = 30 to the side.
TEST_F(RigTest, AFootTravelsStraightBetweenItsTargetsAndStaysFlat) {
  Perform("rig: cast/leg, do: walk");
  EXPECT_THAT(Foot(2), IsNear(-20, 0));
  EXPECT_THAT(Foot(3), IsNear(0, 0));
  EXPECT_THAT(clip->Get("knee").position(), IsNear(30, -40));
  EXPECT_NEAR(clip->Get("foot").rotation(), 0, 0.01);
  EXPECT_EQ(ColourAt({0, 0}), "red");
}

// Size 0.5 and scale 4 double the leg, so a stride covers 200 units: the whole way from frame 1 to
// 21 is one cycle, half done at frame 11. After that the layer stands still and the walk goes by
// its own 8 frames, so 4 more bring the other foot position.
TEST_F(RigTest, AWalkKeepsPaceWithTheGroundAtAnyScale) {
  Perform("rig: cast/small, do: walk, scale: 4, 1: {move: linear}, 21: {at: [200, 0]}");
  EXPECT_THAT(Foot(11), IsNear(100 + 80, 0));
  EXPECT_THAT(Foot(21), IsNear(200 - 80, 0));
  EXPECT_THAT(Foot(25), IsNear(200 + 80, 0));
}

TEST_F(RigTest, ASmoothActionDoesNotOvershootAHeldKey) {
  Perform("rig: cast/leg, do: pause");
  for (int frame = 5; frame <= 13; ++frame) EXPECT_THAT(Foot(frame), IsNear(40, 0));
  EXPECT_THAT(Foot(21), IsNear(-40, 0));
}

// The 4 frames of `step` are stretched to the 16 before the next key. At frame 13 three quarters
// are over: the foot is at 20 of its reach, and the travel, which starts halfway, has done half of
// its 100.
TEST_F(RigTest, AOnceIsStretchedToTheNextActionAndTravelsLate) {
  Perform("rig: cast/leg, 1: {do: step, move: linear}, 17: {do: front, blend: 0, at: [100, 0]}");
  EXPECT_THAT(Foot(9), IsNear(0, 0));
  EXPECT_THAT(Foot(13), IsNear(50 + 20, 0));
}

TEST_F(RigTest, ARestRunsOnWithWhatItHoldsWhileTheTimelineStandsStill) {
  Perform("rig: cast/leg, 1: {do: front}, 10: {do: sway}, 12: {do: sway, at: [0, 0]}");
  EXPECT_THAT(Foot(5), IsNear(40, 0));
  EXPECT_LT(Foot(8).x, 30);
  clip->StopAt(10);
  EXPECT_EQ(ColourAt({-40, 0}), "red");
  // Half of the 8 frames of `sway` take the foot from -40 to 40. The jump to 13 crosses a key that
  // names `sway` again, which must not start it afresh.
  Wait(4);
  clip->StopAt(13);
  EXPECT_EQ(ColourAt({40, 0}), "red");
  EXPECT_EQ(ColourAt({40, -200}), "blue");
}

TEST_F(RigTest, PosesAreAddedGlideAndTouchPointsOfTheSymbol) {
  Perform(R"(rig: cast/small, at: [100, 0], 1: {pose: kick}, 11: {pose: {thigh: 90}},
             30: {flip: true, pose: {foot: {touch: [120, -10]}}})");
  // The smaller kick keeps the inherited turn of -90 and adds its shift, halved to 10, with a leg
  // of 50 pointing right. Midway to the next pose the turn is 0 and the shift 5.
  EXPECT_THAT(Foot(1), IsNear(100 + 10 + 50, -40));
  EXPECT_THAT(Foot(6), IsNear(100 + 5, 10));
  EXPECT_THAT(Foot(29), IsNear(50, -40));
  EXPECT_THAT(Foot(30), IsNear(120, -10));
}

TEST_F(RigTest, AnArcLeavesTheShadowOnTheGround) {
  Perform("rig: cast/leg, pose: {shadow: {show: blue}}, 1: {arc: 90}, 11: {at: [100, 0]}");
  // Without a pose the leg hangs straight, 100 below a hip at -80, so the foot is at 20 before the
  // arc lifts it by 90.
  EXPECT_THAT(Foot(6), IsNear(50, 20 - 90));
  EXPECT_EQ(ColourAt({50, 0}), "blue");
}

TEST_F(RigTest, ANamedRigIsOneChildThatFollowsTheTimelineThroughJumps) {
  Perform("name: leg, rig: cast/leg, 1: {do: sway}, 9: {do: walk}");
  const auto child = stage::RefTo(clip->GetClip("leg"));
  // Frame 21 is 12 frames into the walk, one and a half cycles, so the foot is at 40 and stays
  // there while the clip stands.
  clip->StopAt(21);
  Wait(2);
  EXPECT_EQ(&clip->GetClip("leg"), child.get());
  EXPECT_TRUE(child->HitTestPoint({40, 0}));
}

}  // namespace
}  // namespace content
