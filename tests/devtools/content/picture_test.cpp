/*
 * Bakes pictures from SVG files and looks at the outcome: the colours on the stage, the number of
 * pictures and cache files, and the pixels per unit. These tests go through Show or Bake of the
 * fixture, which write the symbols and bake the whole package. The tests of the finish call
 * Painted directly on plain rasters and need no content folder.
 */
#include "devtools/content/picture/finish.h"
#include "tests/devtools/content/content_fixture.h"

namespace content {
namespace {

using PictureTest = ContentFixture;

// Both files have a `leaf` class and an element `a`, and each name must be looked up in the file
// that uses it: green comes from the motifs, red from the scene. The group around `all` passes on
// its colour but not its shift by 500, so the shapes stay at their own coordinates. The hit at 15
// falls in the gap between the squares that end at 10 and start at 20.
TEST_F(PictureTest, TakesAlongWhatItInheritsAndRefersToInOtherFiles) {
  WriteSvg("cast/motifs.svg", R"svg(<style>.leaf{fill:#0f0}</style>
    <rect id="a" width="10" height="10"/><use id="b" href="#a" class="leaf"/>
    <pattern id="fine" width="4" height="4" patternUnits="userSpaceOnUse"><use href="#a" fill="#00f"/></pattern>)svg");
  WriteSvg("garden/scene.svg", R"svg(<style>.leaf{fill:#f00}</style>
    <rect id="a" x="20" width="10" height="10" class="leaf"/>
    <g transform="translate(500)" color="#00f"><g id="all" data-finish="none">
      <use href="cast/motifs.svg#b"/><use href="#a"/>
      <rect x="40" width="10" height="10" fill="currentColor"/>
      <rect x="900" width="10" height="10" fill="url(cast/motifs.svg#fine)"/>
    </g></g>)svg");
  Show("it: {layers: [{show: scene#all}]}");
  EXPECT_EQ(ColourAt({5, 5}), "green");
  EXPECT_EQ(ColourAt({25, 5}), "red");
  EXPECT_EQ(ColourAt({45, 5}), "blue");
  EXPECT_EQ(ColourAt({905, 5}), "blue");
  EXPECT_TRUE(stage.root().HitTestPoint({25, 5}));
  EXPECT_FALSE(stage.root().HitTestPoint({15, 5}));
}

// The fill tries `fur`, then `coat`, then red. Setting `eyes` changes nothing in it, so the first
// two layers share a picture and four layers need three.
TEST_F(PictureTest, IsBakedOnceForEachSetOfColoursThatChangesIt) {
  WriteSvg("garden/cat.svg",
           R"svg(<circle id="fur" r="8" fill="var(--fur, var(--coat, rgb(255, 0, 0)))"/>)svg");
  Show(R"(it: {layers: [{show: cat#fur}, {show: cat#fur, at: [20, 0], colours: {eyes: "#0f0"}},
                        {show: cat#fur, at: [40, 0], colours: {coat: "#0f0"}},
                        {show: cat#fur, at: [60, 0], colours: {coat: "#0f0", fur: "#00f"}}]})");
  EXPECT_EQ(ColourAt({20, 0}), "red");
  EXPECT_EQ(ColourAt({40, 0}), "green");
  EXPECT_EQ(ColourAt({60, 0}), "blue");
  EXPECT_EQ(package.pictures.size(), 3);
}

// The unused circle goes before the used one and shifts it within the file, which must not matter.
// After the last change there are two cache files, as the older one stays.
TEST_F(PictureTest, IsBakedAgainOnlyWhenSomethingItDrawsHasChanged) {
  const auto baked_after = [&](const std::string& used, const std::string& unused) {
    WriteSvg("garden/a.svg", unused + used + R"(<use id="tree" href="#leaf"/>)");
    Bake("it: {layers: [{show: a#tree}]}");
    return FilesBelow(folder / "cache", "").size();
  };
  EXPECT_EQ(baked_after(R"(<circle id="leaf" r="5"/>)", ""), 1);
  EXPECT_EQ(baked_after(R"(<circle id="leaf" r="5"/>)", R"(<circle id="new" r="1"/>)"), 1);
  EXPECT_EQ(baked_after(R"(<circle id="leaf" r="6"/>)", ""), 2);
}

TEST_F(PictureTest, HasPixelsForTheLargestSizeAtWhichItIsShown) {
  WriteSvg("garden/big.svg", R"(<g data-finish="none"><rect id="sky" width="1400" height="900"/>
                                <rect id="road" width="6000" height="20"/></g>)");
  // Plain art gets 2 pixels to the unit, and scales multiply through nested symbols: 2 * 2 * 1.5
  // is 6. Shrinking to a tenth still leaves 1. Large pictures get less than they ask for: the sky
  // would need 6, which is 8400 pixels across, and gets 2.
  const std::pair<std::string, double> cases[] = {
      {"it: {layers: [{show: art#red}]}", 2},
      {"it: {layers: [{show: art#red, scale: 0.1}]}", 1},
      {"it: {layers: [{show: art#red}], detail: 2.5}", 5},
      {"{it: {layers: [{show: in, scale: 2}]}, in: {layers: [{show: art#red, scale: 1.5}]}}", 6},
      {"it: {layers: [{show: big#sky, scale: 3}]}", 2},
      {"it: {layers: [{show: big#road}]}", 0.625},
  };
  for (const auto& [symbols, density] : cases) {
    const stage::PictureData& picture = Bake(symbols).pictures.at(0);
    EXPECT_DOUBLE_EQ(picture.pixels.width / picture.area.width, density) << symbols;
  }
}

TEST(FinishTest, MottlesABackdropButLeavesItOpaqueToItsEdges) {
  const Raster flat{stage::Image({400, 320}, 0xFF6090C0)};
  const Raster painted = Painted(flat);
  EXPECT_EQ(painted.Area(), flat.Area());
  EXPECT_NE(painted.image.pixels, flat.image.pixels);
  // Alpha is the top byte, so a minimum of 0xFF000000 proves that no pixel is even slightly
  // transparent.
  EXPECT_GE(std::ranges::min(painted.image.pixels), 0xFF000000);
}

TEST(FinishTest, KeepsTheShapeOfATinyPartWithinATransparentMargin) {
  const Raster painted = Painted({.image = stage::Image({6, 6}, 0xFF000000), .density = 2});
  // The negated left and top are where the unpainted image's corner lies in the painted one, so
  // this cuts out the old 6 by 6 pixels without the margin.
  const Raster within = painted.Cut({-1.0 * painted.left, -1.0 * painted.top, 6, 6});
  EXPECT_GE(std::ranges::min(within.image.pixels), 0xF0000000);
  EXPECT_GT(stage::InkedBounds(painted.image).x, 0);
}

}  // namespace
}  // namespace content
