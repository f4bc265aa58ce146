/*
 * Checks the helper functions: interpolation, angles, rectangles, reading of texts, random choice,
 * walks over the display tree and the export of icons. The pure functions are tested without a
 * game; the rest need one launched, with their clips added to the main package beforehand.
 */
#include "game/tools/helper.h"

#include <set>

#include "game/tools/achievement_icon_generator.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

using namespace Helper;

TEST(Helper, InterpolatesWithAndWithoutLimits) {
  // 10 + (0 - 10) * 1.5 = -5; with the limit the result stops at the end value 0.
  EXPECT_EQ(Helper::lerp(10, 0, 1.5), -5);
  EXPECT_EQ(Helper::lerp(10, 0, 1.5, Limit::kToRange), 0);
  // 3 lies halfway from 2 to 4, so the result lies halfway from 25 to 35.
  EXPECT_EQ(range(2, 4, 25, 35, 3), 30);
  // The fraction is the weight of the first point: 8 * 0.75 = 6 and 4 * 0.25 = 1.
  EXPECT_EQ(interpolatePoints({8, 0}, {0, 4}, 0.75), (Point{6, 1}));
}

TEST(Helper, MeasuresAnglesClockwiseInDegrees) {
  EXPECT_DOUBLE_EQ(directionPoints({0, 10}, {0, 0}), 90);
  // 90 degrees points towards smaller y. Rounding in the trigonometry calls for a tolerance.
  EXPECT_LT(distancePoints(getEndPoint(90, 5), {0, -5}), 1e-9);
  for (const auto& [difference, folded] :
       {std::pair{190, -170}, {-190, 170}, {180, -180}, {-180, 180}, {725, 5}}) {
    // Whole turns are taken off, as in 725 - 720 = 5. At exactly half a turn the sign flips.
    EXPECT_EQ(angleDifference(difference + 10, 10), folded);
  }
}

TEST(Helper, FitsAndNestsRectangles) {
  // The ratios are 8 / 4 = 2 and 8 / 2 = 4. Showing all takes 2 and centres the 8 by 4 result, so
  // y is 12; leaving no border takes 4, and x moves out to 6.
  EXPECT_EQ(FitRect({0, 0, 4, 2}, {10, 10, 8, 8}, Fit::kShowAll), (Rect{10, 12, 8, 4}));
  EXPECT_EQ(FitRect({0, 0, 4, 2}, {10, 10, 8, 8}, Fit::kNoBorder), (Rect{6, 10, 16, 8}));
  EXPECT_TRUE(rectInRect({0, 0, 4, 4}, {0, 0, 5, 5}));
  // Edges may touch, but a rectangle does not lie within one of equal size.
  EXPECT_FALSE(rectInRect({0, 0, 5, 5}, {0, 0, 5, 5}));
}

TEST(Helper, ReadsTexts) {
  // Blank text counts as a number, and so does one too large for a double. Hexadecimal is accepted
  // only without a sign.
  for (const char* text : {"", "  ", " 3 ", "-1.5e3", ".5", "5.", "0x1F", "+Infinity", "1e999"}) {
    EXPECT_TRUE(IsNumber(text)) << text;
  }
  for (const char* text : {"3a", "0x", "-0x1", ".", "-", "1e", "inf", "NaN", "1 2", "--1"}) {
    EXPECT_FALSE(IsNumber(text)) << text;
  }
  EXPECT_EQ(FirstLetterUpperCase("karvel  of it"), "Karvel  Of It");
}

using HelperInGame = support::GameFixture;

TEST_F(HelperInGame, ChoosesAmongAllAndNothingElse) {
  Launch();
  std::set<int> seen;
  // With even odds, 50 draws miss one of the three values about five times in a billion.
  for (int i = 0; i < 50; ++i) seen.insert(choose(4, 5, 6));
  EXPECT_EQ(seen, (std::set{4, 5, 6}));
}

TEST_F(HelperInGame, WalksStopWhereTheirVisitorSays) {
  auto& package = packages["main"];
  const int nest = package.Clip("nest", {.children = {{package.Clip("egg"), "egg"}}});
  package.Clip("tree", {.children = {{nest, "a"}, {nest, "b"}, {nest, "c"}}});
  Launch();
  const auto tree = Make<Clip>("tree");
  tree->SetName("tree");

  std::string visited;
  const auto visit = [&](DisplayObject& object) {
    visited += object.name() + " ";
    return object.name() == "b";
  };
  FunctionForMeAndAllMCChildren(*tree, visit);
  // The visitor answers true at b. This walk then leaves out c, while the one below still reaches
  // it.
  EXPECT_EQ(std::exchange(visited, ""), "tree a b egg ");
  FunctionForMeAndAllDOChildren(*tree, visit);
  EXPECT_EQ(visited, "tree a b c egg ");
}

TEST_F(HelperInGame, ExportsIconsToTheDesktop) {
  auto& package = packages["main"];
  for (const char* name : {"LockMC", "popupgroenekat", "popupdraak", "popupmistletoe",
                           "popupkatinkribbe", "popupsneeuwman"}) {
    package.Clip(name, {.children = {{package.Box({500, 500, 30, 40})}}});
  }
  Launch();
  AchievementIconGenerator::GenerateAchievementThumnails();

  const std::string folder = device().files().PathOf(platform::Folder::kDesktop) + "/export/";
  const auto lock = device().files().Read(folder + "iconLocked256.png");
  const auto secret = device().files().Read(folder + "icon5Unlocked256.png");
  // Stops here if either file is missing, as the next line dereferences the result.
  ASSERT_TRUE(lock && secret);
  EXPECT_TRUE(lock->starts_with("\x89PNG"));
  // Drawn where they lie, both would miss the picture and leave it black.
  EXPECT_NE(lock, secret);
}

}  // namespace
}  // namespace game
