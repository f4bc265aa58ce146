/*
 * Checks how the keys of a symbol's layers become positions, turns, colours and children at given
 * frames. Show bakes the YAML and leaves the clip standing on frame 1, and On jumps to a frame and
 * returns the named child there. Jumps must give the same picture as playing would, so the tests
 * may visit frames in whatever order suits them. The last test feeds in faulty sources and
 * compares the messages.
 */
#include "tests/devtools/content/content_fixture.h"

namespace content {
namespace {

class TimelineTest : public ContentFixture {
 protected:
  static stage::DisplayObject& On(stage::Clip& clip, int frame, const std::string& name = "it") {
    clip.StopAt(frame);
    return clip.Get(name);
  }
};

TEST_F(TimelineTest, KeysHandOnAllButTheirGlide) {
  stage::Clip& clip = Show(R"(
it:
  frames: 40
  layers:
    - {name: it, show: art#red, alpha: 0.5,
       3: {at: [0, 0], move: quadIn}, 13: {at: [100, 0], alpha: 1}, 20: {at: [0, 50], arc: 30},
       30: {at: [40, 50]}, 35: {show: none}})");
  EXPECT_EQ(clip.Find("it"), nullptr);
  // Halfway through the glide quadIn has covered a quarter: x is 25 and alpha 0.5 + 0.5 * 0.25.
  EXPECT_THAT(On(clip, 8).position(), IsNear(25, 0));
  EXPECT_DOUBLE_EQ(On(clip, 8).alpha(), 0.625);
  // The key at 13 takes over no glide from the one before, so the layer stands until 20. There the
  // arc brings a glide of its own, and at 25 it lifts y from 50 to 20.
  EXPECT_THAT(On(clip, 19).position(), IsNear(100, 0));
  EXPECT_THAT(On(clip, 25).position(), IsNear(20, 20));
  EXPECT_DOUBLE_EQ(On(clip, 34).alpha(), 1);
  clip.StopAt(35);
  EXPECT_EQ(clip.Find("it"), nullptr);
}

TEST_F(TimelineTest, TurnsAboutThePivotAndFlipsWithoutSquashing) {
  stage::Clip& clip = Show(R"(
it:
  frames: 11
  layers:
    - {name: it, show: art#red, pivot: [10, 0], 1: {turn: 90, move: linear}, 11: {flip: true}})");
  // The pivot stays in place while the point 10 to its right turns to 10 below it. On frame 10,
  // just before the flip, that distance must be whole: a flip blended in over the ten frames would
  // have shrunk it by then.
  EXPECT_THAT(On(clip, 10).LocalToGlobal({10, 0}), IsNear(10, 0));
  EXPECT_THAT(On(clip, 10).LocalToGlobal({20, 0}), IsNear(10, 10));
  EXPECT_THAT(On(clip, 11).LocalToGlobal({20, 0}), IsNear(10, -10));
}

TEST_F(TimelineTest, SteersThroughItsViaPointsUprightInEitherDirection) {
  stage::Clip& clip = Show(R"(
it:
  frames: 21
  layers:
    - {name: it, show: art#red, steer: true,
       1: {via: [[50, -50]]}, 11: {at: [100, 0], flip: true, move: linear}, 21: {at: [0, 100]}})");
  // The path climbs at first, is level at the via point and then leads down to the left. Flipped,
  // the figure faces left, so that heading of 135 degrees needs a turn of just -45 and leaves it
  // upright.
  EXPECT_LT(On(clip, 2).rotation(), -30);
  EXPECT_THAT(On(clip, 6).position(), IsNear(50, -50));
  EXPECT_NEAR(On(clip, 6).rotation(), 0, 0.1);
  EXPECT_NEAR(On(clip, 15).rotation(), -45, 0.1);
}

TEST_F(TimelineTest, AHotspotStaysTheSameChildWhenItMovesAndGrows) {
  stage::Clip& clip = Show(R"(
it:
  frames: 2
  layers: [{name: it, 1: {hotspot: [100, 100, 20, 10]}, 2: {hotspot: [0, 0, 60, 80]}}])");
  // Holding a reference keeps the first child alive, so an equal address on frame 2 cannot be a
  // new object in its old place. The first two numbers of a hotspot are its centre: 100 - 20 / 2
  // gives 90.
  const auto button = stage::RefTo(On(clip, 1));
  EXPECT_EQ(button->BoundsInParent(), (stage::Rect{90, 95, 20, 10}));
  EXPECT_EQ(&On(clip, 2), button.get());
  EXPECT_EQ(button->BoundsInParent(), (stage::Rect{-30, -40, 60, 80}));
}

// `mine` sets the colour itself, takes the place from `moved` and would fall back on `tile` for
// the rest. As `c` is also the beginning of `col`, `$col` must be read as a whole name.
TEST_F(TimelineTest, CopiesTakeValuesFromWithAndDefaultsFromTheirModel) {
  Write("cast/tiles.yaml", R"(
tile: {with: {c: red, col: red, at: [0, 0]}, layers: [{show: art#$col, at: $at}]}
moved: {like: tile, with: {at: [50, 0]}})");
  Show(R"(
it: {layers: [{show: cast/tile}, {show: mine}]}
mine: {like: cast/moved, with: {col: blue}})");
  EXPECT_EQ(ColourAt({0, 0}), "red");
  EXPECT_EQ(ColourAt({50, 0}), "blue");
}

// The blue square reaches 10 from the origin but is hidden where the small red one would be, so
// the layer below shows at 2 and blue at 7. The last point lies on the enlarged red square but
// outside the shape that it is cut to.
TEST_F(TimelineTest, CutsALayerToOrOutOfAShape) {
  Show(R"(it: {layers: [{show: art#red, scale: 10, within: [0, 0, 30, 30], 1: {}},
                        {show: art#blue, scale: 2, behind: art#red}]})");
  EXPECT_EQ(ColourAt({2, 2}), "red");
  EXPECT_EQ(ColourAt({7, 7}), "blue");
  EXPECT_EQ(ColourAt({-20, 20}), "nothing");
}

TEST_F(TimelineTest, SaysWhereTheSourcesAreWrong) {
  // The rig is valid in itself, so the cases that use it fail at the wrong name and not at the
  // rig.
  Write("garden/cat.rig.yaml", "cat: {parts: {body: {show: art#red}}, actions: {sit: {rest: 9}}}");
  const std::pair<std::string, std::string> cases[] = {
      {"layers: [{show: art#green}]", "art.svg has no element with the id `green`"},
      {"layers: [{show: nowhere#red}]", "there is no nowhere.svg"},
      {"layers: [{show: ghost}]", "there is no symbol `ghost`"},
      {"layers: [{show: it}]", "a symbol cannot show itself"},
      {"like: it", "`like` goes round in a circle"},
      {"layers: [{show: art#red, rotate: 3}]", "unknown key `rotate`"},
      {"layers: [{2: {show: art#red}}]", "frame 2 lies outside the symbol"},
      {"layers: [{1: {}, 1: {}}]", "`1` is already given on line 3"},
      {"layers: [{show: art#red, at: 3}]", "`at` should be two numbers"},
      {"loops: {1: start}", "this symbol has no label `start`"},
      {"layers: [{rig: cat, do: fly}]", "`cat` has no action or pose `fly`"},
      {"layers: [{rig: cat, pose: {tail: 3}}]", "`cat` has no part `tail`"},
      {"layers: [{rig: cat, pose: {body: {reach: [0, 0]}}}]", "only a part with two parts above"},
      {"layers: [{id: a, rig: cat, on: a.body}]", "this layer hangs `on` itself"},
      {"layers: ]", "this is not YAML"},
  };
  for (const auto& [line, message] : cases) {
    // Each case is put on the third line of the file, which is why the messages share one line
    // number. The binding is captured by name because lambdas could not capture structured
    // bindings directly before C++20.
    EXPECT_THAT(ErrorOf([&, &line = line] { Bake("it:\n  frames: 1\n  " + line); }),
                testing::HasSubstr("symbols.yaml:3: " + message));
  }
  WriteSvg("garden/bad.svg", "\n\n<use id='a' href='#b'/>");
  EXPECT_THAT(ErrorOf([&] { Bake("it: {layers: [{show: bad#a}]}"); }),
              testing::HasSubstr("bad.svg:3: there is no element `#b`"));
}

}  // namespace
}  // namespace content
