/*
 * Draws tiny frames off screen and judges them by the pixels read back. The fixture opens a frame
 * on an 8 by 2 renderer; tests upload one-row textures, draw them inside clips and masked groups,
 * and compare single pixels or the whole frame as letters. Clips and masked groups nest, the last
 * one opened being the first closed. The last test watches the process's memory instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "platform/sdl/offscreen_renderer.h"

namespace platform::sdl {
namespace {

// Compares the four 8-bit channels one by one and lets each be off by 2, which leaves room for
// rounding.
MATCHER_P(IsColor, expected, "") {
  *result_listener << "which is 0x" << std::hex << arg;
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(int(arg >> shift & 0xff) - int(expected >> shift & 0xff)) > 2) return false;
  }
  return true;
}

// Stretches the unit square onto the rectangle. A negative width mirrors: {2, 0, -2, 1} puts the
// left edge at x = 2 and the right one at 0.
Matrix At(const Rect& r) { return {r.width, 0, 0, r.height, r.x, r.y}; }

class GpuRendering : public testing::Test {
 protected:
  static constexpr Rect kAll{0, 0, 8, 2};
  static constexpr Tint kRed{.green = 0, .blue = 0};

  GpuRendering() { renderer.BeginFrame(); }

  std::unique_ptr<Texture> Row(const std::vector<std::uint32_t>& pixels) {
    Image image({static_cast<int>(pixels.size()), 1});
    image.pixels = pixels;
    return renderer.Upload(image);
  }

  // The frame as letters: white, red and dots for black, with a slash after each row.
  std::string Picture() {
    std::string letters;
    const Image frame = renderer.ReadPixels();
    for (const std::uint32_t pixel : frame.pixels) {
      // The shift drops alpha, so black is a dot whatever its alpha.
      letters += pixel == 0xffffffff ? 'W' : pixel == 0xffff0000 ? 'R' : pixel << 8 ? '?' : '.';
    }
    return letters.insert(frame.size.width, "/");
  }

  OffscreenRenderer renderer{{8, 2}};
};

TEST_F(GpuRendering, BlendsPremultipliedColoursWithTheirTint) {
  // Pixels are premultiplied: 0x80800000 adds its red whole and lets 127/255 of the blue through,
  // giving 0xff80007f. An alpha tint scales the colours too: half of 0x20 plus half the blue makes
  // 0x90. An alpha of 3 counts as 1.
  const struct {
    std::uint32_t pixel;
    Tint tint;
    std::uint32_t overBlue;
  } cases[] = {
      {0xff604020, {}, 0xff604020},
      {0x80800000, {}, 0xff80007f},
      {0xff604020, {.alpha = 0.5}, 0xff302090},
      {0xff604020, {.red = 0.5, .green = 2, .blue = 1.5}, 0xff308030},
      {0xff604020, {.red = 2, .alpha = 0.5}, 0xff602090},
      {0xff604020, {.alpha = 3}, 0xff604020},
      {0x00000000, {.red = 2}, 0xff0000ff},
  };
  for (const auto& [pixel, tint, over_blue] : cases) {
    renderer.Draw(nullptr, At(kAll), {.red = 0, .green = 0});
    // The texture is destroyed when this statement ends, before the pixels are read, and the draw
    // must still show.
    renderer.Draw(Row({pixel}).get(), At(kAll), tint);
    EXPECT_THAT(renderer.ReadPixels().At(3, 1), IsColor(over_blue));
  }
}

TEST_F(GpuRendering, PlacesPicturesBetweenPixels) {
  // The white texel is centred on 1.25 + 1.5 = 2.75. Pixel 2, centred on 2.5, gets 0.75 of it,
  // 0xbf, and pixel 3 the other quarter, 0x40.
  renderer.Draw(Row({0, 0xffffffff, 0}).get(), At({1.25, 0, 3, 2}), {});
  const Image frame = renderer.ReadPixels();
  EXPECT_THAT(frame.At(2, 0), IsColor(0xffbfbfbf));
  EXPECT_THAT(frame.At(3, 0), IsColor(0xff404040));
}

TEST_F(GpuRendering, MirrorsAndTurns) {
  const auto texture = Row({0xffffffff, 0xffff0000});
  renderer.Draw(texture.get(), At({2, 0, -2, 1}), {});
  // The turn comes first and swings the row to x from -1 to 0; At then moves it to column 4, white
  // above red.
  renderer.Draw(texture.get(), At({5, 0, 1, 2}) * Matrix::Rotation(90), {});
  EXPECT_EQ(Picture(), "RW..W.../....R...");
}

TEST_F(GpuRendering, ClipsNestAndAnEmptyOneShowsNothing) {
  renderer.PushClip({1, 0, 5, 1});
  renderer.Draw(nullptr, At(kAll), {});
  // The first leaves columns 4 and 5 of the outer clip. The second shares nothing with it, and
  // must hide the drawing rather than lift the clip.
  for (const Rect& inner : {Rect{4, -9, 99, 99}, Rect{7, 0, 1, 2}}) {
    renderer.PushClip(inner);
    renderer.Draw(nullptr, At(kAll), kRed);
    renderer.PopClip();
  }
  renderer.PopClip();
  renderer.Draw(nullptr, At({7, 1, 1, 1}), {});
  EXPECT_EQ(Picture(), ".WWWRR../.......W");
}

TEST_F(GpuRendering, MasksNestAndLeaveWhatLiesBehind) {
  const auto mask = Row({0xff000000, 0, 0xff000000, 0xff000000, 0xff000000, 0xff000000});
  renderer.Draw(nullptr, At({0, 0, 8, 1}), {});
  renderer.BeginMasked({2, 0, 6, 2});
  renderer.BeginMasked(kAll);
  renderer.Draw(nullptr, At(kAll), kRed);
  renderer.EndMasked(nullptr, At({4, 1, 1, 1}), MaskMode::kOutside);
  // Closes the outer group. Column 1 is in the mask but not in the group's area, column 2 is
  // transparent in the mask and column 7 lies beyond it, so all three keep their white.
  renderer.EndMasked(mask.get(), At({1, 0, 6, 2}), MaskMode::kInside);
  EXPECT_EQ(Picture(), "WWWRRRRW/...R.RR.");
}

// However many groups a frame has, each keeps its place among what is drawn around it, and the
// clips around it.
TEST_F(GpuRendering, MaskedGroupsKeepTheirPlaceAndTheirClips) {
  renderer.PushClip({1, 0, 6, 2});
  for (const double left : {0, 3, 6}) {
    renderer.BeginMasked(kAll);
    renderer.Draw(nullptr, At({left, 0, 2, 2}), kRed);
    renderer.EndMasked(nullptr, At({left, 0, 2, 1}), MaskMode::kInside);
    // Covers the right half of the group just closed. Were groups put on the frame last, red would
    // hide this white.
    renderer.Draw(nullptr, At({left + 1, 0, 1, 1}), {});
  }
  renderer.PopClip();
  EXPECT_EQ(Picture(), ".W.RW.R./........");
}

// Also where the masked area does not reach from the top of the frame to the bottom.
TEST_F(GpuRendering, APictureCutsOutOnlyWhereItIsDrawnOn) {
  const auto mask = Row({0xff000000, 0, 0xff000000, 0});
  renderer.BeginMasked({0, 0, 8, 1});
  renderer.Draw(nullptr, At(kAll), kRed);
  renderer.EndMasked(mask.get(), At({2, 0, 4, 1}), MaskMode::kOutside);
  EXPECT_EQ(Picture(), "RR.R.RRR/........");
}

// A mask's edges that fall on the middle of a pixel keep nothing beyond them, and lose nothing.
TEST_F(GpuRendering, AMaskBetweenPixelsCutsAtTheirCentres) {
  const auto mask = Row({0xff000000});
  renderer.BeginMasked(kAll);
  renderer.Draw(nullptr, At(kAll), kRed);
  // The edges 1.5 and 5.5 are the centres of columns 1 and 5: the left one counts as inside and
  // the right one as outside. Row 1, centred on the bottom edge, is outside too.
  renderer.EndMasked(mask.get(), At({1.5, 0, 4, 1.5}), MaskMode::kInside);
  EXPECT_EQ(Picture(), ".RRRR.../........");
}

TEST_F(GpuRendering, AnAbandonedFrameLeavesNothingInTheNext) {
  renderer.BeginMasked(kAll);
  renderer.Draw(nullptr, At(kAll), kRed);
  // Left open on purpose with the group: either would hide the next frame's drawing if BeginFrame
  // kept it.
  renderer.PushClip({});

  renderer.BeginFrame();
  renderer.BeginMasked(kAll);
  renderer.Draw(nullptr, At({0, 1, 2, 1}), {});
  renderer.EndMasked(nullptr, At(kAll), MaskMode::kInside);
  EXPECT_EQ(Picture(), "......../WW......");
}

std::size_t ResidentBytes() {
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The driver may draw on threads of its own. Were a present not to wait for it, the driver would
// keep every frame that it has not drawn yet, with the textures that the frame uses.
TEST(GpuPresenting, KeepsNoFramesBackThatAreYetToBeDrawn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer keeps freed memory aside, so what is resident tells nothing";
#endif
  constexpr Rect kFrame{0, 0, 1920, 1080};
  OffscreenRenderer renderer({1920, 1080});
  renderer.BeginFrame();
  renderer.Present();
  const std::size_t before = ResidentBytes();
  // Starting from the baseline keeps the unsigned difference below from wrapping when memory
  // shrinks.
  std::size_t most = before;
  for (int frame = 0; frame < 40; ++frame) {
    renderer.BeginFrame();
    const auto texture = renderer.Upload(Image({1024, 1024}, 0x80ffffff));  // 4 MB
    for (int quad = 0; quad < 10; ++quad) renderer.Draw(texture.get(), At(kFrame), {});
    renderer.Present();
    most = std::max(most, ResidentBytes());
  }
  // Forty textures of 4 MB kept back would take 160 MB; the limit has room for twelve.
  EXPECT_LT(most - before, 48u << 20);
}

}  // namespace
}  // namespace platform::sdl
