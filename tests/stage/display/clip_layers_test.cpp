/*
 * Tests how a clip's timeline fills, moves and removes its children from frame to frame, and how
 * that gets along with code that changes the same children. Each test describes symbols in the
 * fixture's package, loads it, shows a clip and sends it to other frames. What survives is read
 * from names, places and frames, or from a strip of letters that compares drawing with hit
 * testing.
 */
#include "stage/draw/snapshot.h"
#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

using platform::MaskMode;

class ClipLayersTest : public StageFixture {
 protected:
  // One letter for each 10 units along the top edge: '#' where the clip draws, and is hit.
  std::string Strip(const Clip& clip) {
    Image image({60, 10});
    DrawInto(image, clip);
    std::string strip;
    // Samples the middle of each cell, at 5, 15 and so on to 55, away from edges that fall on
    // tens.
    for (int x = 5; x < image.size.width; x += 10) {
      const bool drawn = image.At(x, 5) != 0;
      EXPECT_EQ(clip.HitTestPoint({static_cast<double>(x), 5}), drawn) << "at " << x;
      strip += drawn ? '#' : '.';
    }
    return strip;
  }

  // As wide as the whole strip, so any gap in it comes from a cut or a shift.
  const int box = package.Box({0, 0, 60, 10});
  const int cat = package.Clip("cat", {.frames = 5, .children = {{box}}});
};

TEST_F(ClipLayersTest, AChildLivesWhileItsLayerShowsTheSameSymbolUnderTheSameName) {
  package.Clip(
      "scene",
      {.frames = 6,
       .children = {
           {.symbol = cat, .name = "kat", .last = 1},
           {.symbol = cat,
            .name = "kat",
            .at = {.x = 7},
            .first = 2,
            .last = 2,
            .onPreviousLayer = true},
           {.symbol = cat, .name = "poes", .first = 4, .last = 4, .onPreviousLayer = true},
           {.symbol = box, .name = "kat", .first = 5, .last = 5, .onPreviousLayer = true},
           {.symbol = cat, .name = "kat", .first = 6, .last = 6, .onPreviousLayer = true}}});
  Load();
  // Frame 3 of the scene is empty, frame 4 has another name and frame 5 another symbol. Passing
  // through one of these ends the child, even if the frame after it shows the same cat again.
  const struct {
    const char* way;
    std::vector<int> frames;
    bool lives;
  } cases[] = {{"the next span", {2}, true},
               {"a jump and a wrap", {6, 1}, true},
               {"a gap", {3, 2}, false},
               {"another name", {4, 6}, false},
               {"another symbol", {5, 6}, false}};
  for (const auto& [way, frames, lives] : cases) {
    const Ref<Clip> scene = Show("scene");
    // Marks this very child: a new one would stand on frame 1.
    scene->GetClip("kat").StopAt(3);
    for (const int frame : frames) scene->StopAt(frame);
    EXPECT_EQ(scene->GetClip("kat").currentFrame(), lives ? 3 : 1) << way;
    EXPECT_EQ(scene->children().size(), 1u) << way;
  }
}

TEST_F(ClipLayersTest, CodeTakesOverPlaceAndAlphaSeparately) {
  package.Clip("scene",
               {.frames = 3,
                .children = {{.symbol = cat, .name = "moved", .step = {10, 0}, .tint{.alpha = .5}},
                             {.symbol = cat, .name = "faded", .step = {10, 0}}}});
  Load();
  const Ref<Clip> scene = Show("scene");
  // Sets the value it already had, and still takes the whole placement from the timeline: x stays
  // 0 where two steps of 10 would make it 20. Alpha stays with the timeline.
  scene->Get("moved").SetRotation(0);
  scene->Get("faded").SetAlpha(0.25);
  scene->StopAt(3);
  EXPECT_EQ(scene->Get("moved").x(), 0);
  EXPECT_EQ(scene->Get("moved").alpha(), 0.5);
  EXPECT_EQ(scene->Get("faded").x(), 20);
  EXPECT_EQ(scene->Get("faded").alpha(), 0.25);
}

TEST_F(ClipLayersTest, NewChildrenFindTheirDepthAmongThoseThatCodeAddedOrMoved) {
  package.Clip("scene", {.frames = 3,
                         .children = {{.symbol = cat, .name = "sky", .first = 2},
                                      {cat, "house"},
                                      {.symbol = cat, .name = "item", .first = 1, .last = 2},
                                      {.symbol = cat, .name = "bird", .first = 2},
                                      {cat, "fence"}}});
  Load();
  const Ref<Clip> scene = Show("scene");
  Add<Container>(*scene)->SetName("bubble");
  // Adding it again moves it to the top, out of its layer's order, so it can no longer show where
  // its neighbours belong.
  scene->AddChild(RefTo(scene->Get("item")));
  scene->AddChildAt(Add<Container>(*scene), 0);
  scene->children().front()->SetName("disc");

  scene->StopAt(2);
  // A new child goes by the layers still in order: sky right under house and above disc, bird
  // between house and fence.
  EXPECT_EQ(NamesIn(*scene), (Log{"disc", "sky", "house", "bird", "fence", "bubble", "item"}));
  // The item's span ended on frame 2, so it goes although code had moved it.
  scene->StopAt(3);
  EXPECT_EQ(NamesIn(*scene), (Log{"disc", "sky", "house", "bird", "fence", "bubble"}));
}

TEST_F(ClipLayersTest, AChildThatCodeTookAwayIsLeftAloneUntilItsLayerStartsAnew) {
  package.Clip(
      "scene",
      {.frames = 3,
       .children = {{.symbol = cat, .name = "kat", .first = 1, .last = 2, .step = {10, 0}}}});
  Load();
  const Ref<Clip> scene = Show("scene");
  const Ref<Clip> taken = RefTo(scene->GetClip("kat"));
  stage.root().AddChild(taken);
  // Still the same span, so the layer neither makes another kat nor moves the taken one, which
  // would have stepped to x = 10.
  scene->StopAt(2);
  EXPECT_EQ(NamesIn(*scene), Log{});
  // The empty frame ends the span; only then does a return to frame 1 make a new kat.
  scene->StopAt(3);
  scene->StopAt(1);
  EXPECT_EQ(NamesIn(*scene), Log{"kat"});
  EXPECT_EQ(taken->parent(), &stage.root());
  EXPECT_EQ(taken->x(), 0);
}

TEST_F(ClipLayersTest, TheClipMayBeSentElsewhereWhileAFrameIsBeingAnnounced) {
  package.Clip("scene", {.frames = 3,
                         .children = {{.symbol = cat, .name = "a", .first = 2, .last = 2},
                                      {.symbol = cat, .name = "b", .first = 2},
                                      {.symbol = cat, .name = "c", .first = 3}}});
  Load({{"scene", {{2, Say("2")}, {3, Say("3")}}}});
  const Ref<Clip> scene = Show("scene");
  // Fires in the middle of frame 2's arrivals and again when c arrives. By then the clip is on
  // frame 3 already, so that jump must not run its script twice.
  const Subscription jump = stage.objectAdded.Listen([&] { scene->StopAt(3); });
  scene->StopAt(2);
  // Frame 2 was left before its script could run, and its child a has gone with it.
  EXPECT_EQ(NamesIn(*scene), (Log{"b", "c"}));
  EXPECT_EQ(log, Log{"3"});
}

TEST_F(ClipLayersTest, AFrameCutsAndBoundsTheTimelineButNotWhatCodeAdds) {
  package.Clip("closeUp", {.children = {{box}}, .frame = Rect{0, 0, 20, 10}});
  Load();
  const Ref<Clip> close_up = Show("closeUp");
  // The box is 60 wide, but the frame limits it to 20.
  EXPECT_EQ(close_up->LocalBounds(), (Rect{0, 0, 20, 10}));
  Add<Clip>(*close_up, "cat")->SetX(40);
  // The cat reaches from 40 to 100 and counts in full, since code added it.
  EXPECT_EQ(close_up->LocalBounds(), (Rect{0, 0, 100, 10}));
  EXPECT_EQ(Strip(*close_up), "##..##");
}

TEST_F(ClipLayersTest, CutoutsLieInTheClipsCoordinatesAndActOnDrawingAndHitsAlike) {
  package.Box({20, 0, 20, 10});
  // The picture of the box just added, which covers the same 20 to 40 as the rectangles, so both
  // kinds of cutout must give the same strips.
  const int its_picture = 1;
  const Cutout cutouts[] = {{Rect{20, 0, 20, 10}, MaskMode::kInside},
                            {Rect{20, 0, 20, 10}, MaskMode::kOutside},
                            {its_picture, MaskMode::kInside},
                            {its_picture, MaskMode::kOutside}};
  for (int i = 0; i < std::ssize(cutouts); ++i) {
    package.Clip(std::to_string(i),
                 {.children = {{.symbol = cat, .at = {.x = 10}, .cutout = cutouts[i]}}});
  }
  Load();
  for (int i = 0; i < std::ssize(cutouts); ++i) {
    const bool inside = cutouts[i].mode == MaskMode::kInside;
    // The cat covers 10 to 70. Were the cutout measured from the cat, it would lie at 30 to 50
    // instead.
    EXPECT_EQ(Strip(*Show(std::to_string(i))), inside ? "..##.." : ".#..##") << i;
  }
}

TEST_F(ClipLayersTest, AMaskIsNeitherDrawnNorHitUntilItIsGivenUp) {
  package.Clip("scene", {.children = {{cat, "kat", {.x = -30}}, {box, "hole", {.x = 20}}}});
  Load();
  const Ref<Clip> scene = Show("scene");
  scene->Get("kat").SetMask(RefTo(scene->Get("hole")));
  // The kat ends at 30 and the hole begins at 20, which leaves one cell. The rest of the hole must
  // not show.
  EXPECT_EQ(Strip(*scene), "..#...");
  scene->Get("kat").SetMask(nullptr);
  EXPECT_EQ(Strip(*scene), "######");
}

TEST_F(ClipLayersTest, BlurLastsForItsSpan) {
  package.Clip("scene",
               {.frames = 2,
                .children = {{.symbol = cat, .name = "kat", .last = 1, .blur = 6},
                             {.symbol = cat, .name = "kat", .first = 2, .onPreviousLayer = true}}});
  Load();
  const Ref<Clip> scene = Show("scene");
  EXPECT_EQ(scene->Get("kat").filters(), std::vector<Filter>{Blur{.width = 6}});
  // The same kat lives on into this span, so its blur has to be taken off; it does not vanish with
  // the object.
  scene->StopAt(2);
  EXPECT_TRUE(scene->Get("kat").filters().empty());
}

}  // namespace
}  // namespace stage
