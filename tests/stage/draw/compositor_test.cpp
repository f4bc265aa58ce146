/*
 * Draws small scenes into a 200 by 100 window and checks single pixels, chosen so that a wrong
 * transform, mask or filter would change their colour. Each test in the fixture builds objects
 * under the root, then samples them through ColorAt or NextFrame, which run a frame first. The
 * renderer's counters show what colours cannot: whether a frame was presented, a filter result
 * uploaded again or a mask group opened.
 */
#include "stage/draw/compositor.h"

#include <gmock/gmock.h>

#include "stage/display/bitmap.h"
#include "stage/display/clip.h"
#include "stage/draw/snapshot.h"
#include "stage/package/library.h"
#include "tests/stage/draw/drawn_stage.h"
#include "tests/support/package_builder.h"

namespace stage {
namespace {

using Drawing = DrawnStage;
using platform::MaskMode;
using support::PackageBuilder;

constexpr Color kRed = 0xFF0000;
constexpr Rect kEverything{0, 0, 200, 100};

TEST_F(Drawing, TransformsAndAlphaMultiplyDownTheTree) {
  const auto group = Add<Container>();
  const auto rect = AddRect({0, 0, 10, 10}, kRed);
  group->AddChild(rect);
  // The rectangle spans 10 to 20 by 0 to 10 in the group. Scaling makes that 20 to 40 by 0 to 20,
  // the quarter turn swaps the axes, and the move puts it at 80 to 100 by 40 to 60. Without its
  // own x of 10 it would cover (90, 30) instead.
  group->SetTransform({.x = 100, .y = 20, .scaleX = 2, .scaleY = 2, .rotation = 90});
  rect->SetX(10);
  EXPECT_EQ(ColorAt(90, 50), kRed);
  EXPECT_EQ(ColorAt(90, 30), kBlack);

  group->SetAlpha(0.5);
  rect->SetAlpha(0.5);
  // Alphas multiply: 0.5 * 0.5 * 255 is about 64 in the red byte.
  EXPECT_NEAR(ColorAt(90, 50) >> 16, 64, 1);
  group->Hide();
  EXPECT_EQ(ColorAt(90, 50), kBlack);
}

TEST_F(Drawing, OnlyAFrameThatLooksDifferentIsDrawn) {
  const auto seen = AddRect({0, 0, 10, 10}, kRed);
  const auto out_of_view = AddRect({300, 0, 10, 10}, kRed);
  NextFrame();
  // At x = 300 it lies beyond the right edge, so moving it leaves the picture as it was and
  // nothing new is presented.
  out_of_view->SetY(5);
  NextFrame();
  EXPECT_EQ(renderer.frames, 1);

  seen->SetY(5);
  NextFrame();
  EXPECT_EQ(renderer.frames, 2);
  // An exposed window has to be presented again although the scene has not changed.
  platform.Inject(platform::Notice::kExposed);
  NextFrame();
  EXPECT_EQ(renderer.frames, 3);
}

TEST_F(Drawing, EveryKindOfMaskConfinesItsObject) {
  const auto mask = Add<Shape>();
  mask->SetPosition({100, 50});
  AddRect(kEverything, kRed)->SetMask(mask);
  EXPECT_EQ(ColorAt(100, 50), kBlack) << "an empty mask shows nothing";

  // The mask sits at (100, 50), so the square covers 80 to 120 by 30 to 70: (118, 68) is just
  // inside a corner, (124, 50) just past a side.
  mask->FillRect({-20, -20, 40, 40}, kWhite);
  EXPECT_EQ(ColorAt(118, 68), kRed);
  EXPECT_EQ(ColorAt(124, 50), kBlack);

  // Turned by 45 degrees, the square's corners reach 28.3 pixels along the axes. The point 24 to
  // the right is now inside, and the one at (18, 18) is outside, since 18 + 18 exceeds 28.3.
  mask->SetRotation(45);
  EXPECT_EQ(ColorAt(118, 68), kBlack);
  EXPECT_EQ(ColorAt(124, 50), kRed);

  mask->SetRotation(0);
  // The second fill leaves a gap from x = 120 to 160, so a mask reduced to its bounding box would
  // fail at 140.
  mask->FillRect({60, -20, 20, 40}, kWhite);
  EXPECT_EQ(ColorAt(100, 50), kRed);
  EXPECT_EQ(ColorAt(140, 50), kBlack);
  EXPECT_EQ(ColorAt(170, 50), kRed);

  mask->Clear();
  mask->FillCircle({0, 0}, 30, kWhite, 10);
  EXPECT_EQ(ColorAt(100, 50), kBlack);
  EXPECT_EQ(ColorAt(120, 50), kRed);
  // About 36.8 from the centre, this is outside the radius of 30 but within the circle's bounding
  // box.
  EXPECT_EQ(ColorAt(126, 76), kBlack);
}

TEST_F(Drawing, SiblingsCutByOneMaskAreMaskedAsOneGroup) {
  const auto mask = Add<Shape>();
  mask->FillCircle({100, 50}, 30, kWhite, 10);  // a ring
  AddRect({70, 40, 10, 20}, kRed)->SetMask(mask);
  AddRect({120, 40, 10, 20}, kWhite)->SetMask(mask);
  // A group cut by the same mask, around a child that it cuts once more and one that it does not.
  const auto group = Add<Container>();
  group->SetMask(mask);
  const auto cut_again = AddRect({95, 20, 10, 10}, 0x0000FF);
  // AddRect has put the child under the root, and AddChild moves it into the group.
  group->AddChild(cut_again);
  cut_again->SetMask(mask);
  group->AddChild(AddRect({90, 70, 20, 10}, 0x00FF00));

  const Image frame = NextFrame();
  // The two rectangles and the group share one masked group, and the child that is cut again opens
  // the second.
  EXPECT_EQ(renderer.maskedGroups, 2) << "the group's own cut nests within the siblings'";
  for (const auto& [x, y, color] : {std::tuple{75, 50, kRed},
                                    {125, 50, kWhite},
                                    {100, 25, 0x0000FFu},
                                    {100, 75, 0x00FF00u},
                                    {100, 50, kBlack},
                                    {60, 50, kBlack},
                                    {140, 50, kBlack},
                                    {100, 15, kBlack},
                                    {125, 78, kBlack}}) {
    EXPECT_EQ(frame.At(x, y) & kWhite, color) << x << ',' << y;
  }
}

TEST_F(Drawing, TimelinesTintAndCutTheirLayers) {
  PackageBuilder package;
  const int top = package.Box({0, 0, 200, 50});
  const int bottom = package.Box({0, 50, 200, 50});
  const Rect left{0, 0, 100, 100};
  package.Clip("scene",
               {.children = {{.symbol = top, .tint = {1, 0, 0}, .cutout = Cutout{left}},
                             {.symbol = bottom, .cutout = Cutout{left, MaskMode::kOutside}}}});
  stage.library().Add("test", package.Build());
  Add<Clip>("scene");
  EXPECT_EQ(ColorAt(50, 25), kRed);
  EXPECT_EQ(ColorAt(150, 25), kBlack);
  EXPECT_EQ(ColorAt(50, 75), kBlack);
  EXPECT_EQ(ColorAt(150, 75), kWhite);
}

TEST_F(Drawing, FiltersSpreadBeyondTheObject) {
  const auto rect = AddRect({50, 30, 40, 40}, kWhite);
  rect->SetFilters({Blur{.width = 16}});
  EXPECT_EQ(ColorAt(70, 50), kWhite);
  // The object's edge is at x = 50, where the blur mixes about half white with half black. The
  // tolerance leaves room for the exact shape of the falloff.
  EXPECT_NEAR(ColorAt(50, 50) & 0xFF, 128, 20);
  EXPECT_NEAR(ColorAt(45, 50) & 0xFF, 56, 20);
  EXPECT_EQ(ColorAt(36, 50), kBlack);

  rect->SetFilters({Glow{.color = kRed, .blur = {.width = 8}, .strength = 10}});
  EXPECT_EQ(ColorAt(50, 50), kWhite);
  // Two pixels outside the edge, the high strength drives the glow to full red, while the object
  // itself stays white on top.
  EXPECT_EQ(ColorAt(48, 50), kRed);

  rect->SetFilters({DropShadow{.glow = {.color = kRed}, .offset = {10, 10}}});
  // The shadow covers 60 to 100 by 40 to 80, so it shows below and to the right and has left the
  // old edge at x = 48.
  EXPECT_EQ(ColorAt(95, 75), kRed);
  EXPECT_EQ(ColorAt(48, 50), kBlack);
}

TEST_F(Drawing, AFilterRunsAgainOnlyWhenWhatItFiltersChanges) {
  const auto rect = AddRect({0, 0, 40, 40}, kWhite);
  rect->SetFilters({Blur{}});
  NextFrame();
  // Position and alpha apply to the finished filter result, so neither costs another upload.
  rect->SetX(100);
  rect->SetAlpha(0.5);
  NextFrame();
  EXPECT_EQ(renderer.uploads, 1);

  rect->SetAlpha(1);
  rect->FillRect({10, 10, 20, 20}, kRed);
  EXPECT_EQ(ColorAt(120, 20), kRed);
}

TEST_F(Drawing, ABitmapInThePlaceOfAnotherShowsItsOwnPixels) {
  for (const Color color : {0x112233, 0x445566, 0x778899}) {
    stage.root().RemoveChildren();
    NextFrame();
    // All three images have the same size, and a new one may occupy the memory of the one just
    // removed, so neither size nor address can tell them apart. At scale 2, 20 pixels cover 10
    // units.
    Add<Bitmap>(Image({20, 20}, 0xFF000000 | color), 2);
    EXPECT_EQ(ColorAt(9, 9), color);
    EXPECT_EQ(ColorAt(10, 10), kBlack);
  }
}

TEST_F(Drawing, DrawIntoIgnoresTheObjectsOwnPlaceAndKeepsWhatIsBelow) {
  const auto rect = AddRect({0, 0, 5, 4}, kRed);
  rect->SetPosition({500, 500});
  Image image({30, 30});
  DrawInto(image, *rect, Matrix::Translation({3, 2}));
  DrawInto(image, *rect, Matrix::Translation({10, 10}) * Matrix::Scaling(2, 2));
  // The first drawing covers 3 to 8 by 2 to 6, the second 10 to 20 by 10 to 18. The union proves
  // that the second call kept the first and that the position of (500, 500) played no part.
  EXPECT_EQ(InkedBounds(image), Rect::FromEdges(3, 2, 20, 18));
  EXPECT_THAT(EncodePng(image), testing::StartsWith("\x89PNG"));
}

TEST_F(Drawing, AShapeIsHitOnItsFillOnly) {
  const auto shape = Add<Shape>();
  // The 40 acts as the width of a whole corner, a radius of 20: from the corner's centre at (20,
  // 20), the point (8, 8) is 17 away and hit, (3, 3) is 24 away and missed.
  shape->FillRoundRect({0, 0, 100, 60}, 40, kRed);
  shape->FillCircle({150, 30}, 20, kRed, 10);
  for (const Point on : {Point{8, 8}, {50, 1}, {165, 30}}) EXPECT_TRUE(shape->HitTestPoint(on));
  for (const Point off : {Point{3, 3}, {150, 30}, {168, 48}})
    EXPECT_FALSE(shape->HitTestPoint(off));
}

}  // namespace
}  // namespace stage
