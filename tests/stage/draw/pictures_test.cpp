#include <gmock/gmock.h>

#include "stage/display/clip.h"
#include "stage/draw/compositor.h"
#include "stage/draw/texture_cache.h"
#include "stage/package/library.h"
#include "tests/stage/draw/drawn_stage.h"
#include "tests/support/package_builder.h"

namespace stage {
namespace {

using Pictures = DrawnStage;
using support::PackageBuilder;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The symbol "scene" shows two pictures, one on each half of the window.
PackageBuilder TwoPictures() {
  PackageBuilder package;
  package.Clip("scene",
               {.children = {{package.Box({0, 0, 100, 100})}, {package.Box({100, 0, 100, 100})}}});
  return package;
}

// A white picture of 1024 by 1024 pixels: the lone pixel's data with another size in its header.
PictureData LargePicture() {
  PictureData picture = TwoPictures().data.pictures[0];
  picture.pixels = {1024, 1024};
  picture.webp.replace(21, 3, "\xff\xc3\xff");
  return picture;
}

TEST_F(Pictures, PreparedOnesAreUploadedOnceAndReleasedOnesComeBack) {
  stage.library().Add("test", TwoPictures().Build());
  stage.library().Prepare("test");
  NextFrame();
  EXPECT_EQ(renderer.uploads, 2);
  EXPECT_FALSE(stage.compositor().preparing());

  const auto scene = Add<Clip>("scene");
  EXPECT_EQ(ColorAt(150, 50), kWhite);
  EXPECT_EQ(renderer.uploads, 2);

  stage.library().Release("test");
  scene->SetY(1);
  EXPECT_EQ(ColorAt(150, 50), kWhite);
  EXPECT_EQ(renderer.uploads, 4);
}

TEST_F(Pictures, ReleasingCallsOffWhatIsStillOnItsWay) {
  stage.library().Add("test", TwoPictures().Build());
  stage.library().Prepare("test");
  stage.library().Release("test");
  NextFrame();
  EXPECT_EQ(renderer.uploads, 0);
}

TEST_F(Pictures, ARunWithoutARendererPreparesNone) {
  platform.window().Attach(nullptr);
  stage.library().Add("test", TwoPictures().Build());
  stage.library().Prepare("test");
  EXPECT_EQ(platform.workers().pending(), 0u);
}

// A whole one at once took a software driver tens of milliseconds of a frame.
TEST_F(Pictures, LargeOnesAreDecodedAFewAheadAndUploadedABandAFrame) {
  const std::vector pictures(12, LargePicture());
  stage.compositor().Prepare(pictures);
  EXPECT_LT(platform.workers().pending(), pictures.size());
  constexpr std::size_t kBandOfPixels = 1024 * 256;  // a megabyte
  for (int frame = 1; frame <= 4 * 12; ++frame) {
    NextFrame();
    EXPECT_EQ(renderer.uploadedPixels, frame * kBandOfPixels);
  }
  EXPECT_FALSE(stage.compositor().preparing());
  EXPECT_EQ(renderer.uploads, 12);
}

// Those that a frame waits for are decoded after the ones already started, so few go at a time.
TEST_F(Pictures, FewAreDecodedAtATime) {
  const std::vector pictures(12, TwoPictures().data.pictures[0]);
  stage.compositor().Prepare(pictures);
  EXPECT_LE(platform.workers().pending(), 4u);
  for (int frame = 0; frame < 12; ++frame) NextFrame();
  EXPECT_FALSE(stage.compositor().preparing());
  EXPECT_EQ(renderer.uploads, 12);
}

TEST_F(Pictures, OneUploadedInBandsIsDrawnWhole) {
  PackageBuilder package = TwoPictures();
  package.data.pictures[0] = LargePicture();
  stage.library().Add("test", package.Build());
  stage.library().Prepare("test");
  for (int frame = 0; frame < 5; ++frame) NextFrame();
  ASSERT_FALSE(stage.compositor().preparing());

  Add<Clip>("scene");
  const Image frame = NextFrame();
  EXPECT_EQ(frame.At(0, 0) & kWhite, kWhite);
  EXPECT_EQ(frame.At(99, 99) & kWhite, kWhite);
  EXPECT_EQ(renderer.uploads, 2);
}

// Decoding the backdrop of a new scene on the game's thread took one frame 70 ms.
TEST_F(Pictures, AFrameMayWaitForItsPicturesWhileTheWorkersDecodeThem) {
  stage.compositor().WaitForPictures(true);
  stage.library().Add("test", TwoPictures().Build());
  const auto scene = Add<Clip>("scene");
  platform.workers().Hold(true);
  NextFrame();
  EXPECT_EQ(renderer.frames, 0);
  EXPECT_EQ(platform.workers().pending(), 2u);

  platform.workers().Hold(false);
  EXPECT_EQ(ColorAt(150, 50), kWhite);
  EXPECT_EQ(renderer.frames, 1);

  // Not for ever.
  stage.library().Release("test");
  platform.workers().Hold(true);
  scene->SetY(1);
  for (int frame = 0; frame < 31; ++frame) NextFrame();
  EXPECT_EQ(renderer.frames, 2);
}

TEST_F(Pictures, ADamagedOneIsNamedOnceAndTheRestIsDrawn) {
  PackageBuilder package = TwoPictures();
  package.data.pictures[0].name = "garden#shed";
  package.data.pictures[0].webp.resize(24);
  stage.library().Add("test", package.Build());
  stage.library().Prepare("test");
  Add<Clip>("scene");
  EXPECT_THAT([&] { NextFrame(); }, ThrowsMessage<Error>(HasSubstr("garden#shed")));
  EXPECT_EQ(ColorAt(50, 50), kBlack);
  EXPECT_EQ(ColorAt(150, 50), kWhite);
}

TEST_F(Pictures, OneThatIsLargerThanItsPackageSaysIsRefused) {
  PictureData picture = LargePicture();
  picture.pixels = {1, 1};
  EXPECT_THROW(TextureCache(renderer, 0).Load({step::Draw{&picture}}), Error);
}

TEST_F(Pictures, OverBudgetTheStalestGo) {
  const std::vector pictures(3, TwoPictures().data.pictures[0]);
  const auto draw = [&](int index) { return step::Draw{&pictures[index]}; };
  for (const auto kind : {TextureCache::Kind::kOnDemand, TextureCache::Kind::kStreamed}) {
    TextureCache cache(renderer, 2 * sizeof(Color), kind);
    for (const int index : {0, 1, 0, 2}) cache.Load({draw(index)});
    cache.Trim();
    EXPECT_TRUE(cache.Has(pictures[0]));
    EXPECT_FALSE(cache.Has(pictures[1]));

    // Only the window's keeps all that is on show.
    cache.Load({draw(0), draw(1), draw(2)});
    cache.Trim();
    const auto held = std::ranges::count_if(
        pictures, [&](const PictureData& picture) { return cache.Has(picture); });
    EXPECT_EQ(held, kind == TextureCache::Kind::kStreamed ? 3 : 2);
  }
}

// The large picture, 1024 pixels a side, covers a box of 100 by 100 pixels: it goes up at the
// next quarter of an octave, 2^-3.25 of its side.
TEST_F(Pictures, EachIsDecodedAtTheSizeShownAndLargerOnlyWhenShownLarger) {
  PackageBuilder package = TwoPictures();
  package.data.pictures[0] = LargePicture();
  stage.library().Add("test", package.Build());
  const auto scene = Add<Clip>("scene");
  NextFrame();
  constexpr std::size_t kShown = 108 * 108;
  EXPECT_EQ(renderer.uploadedPixels, kShown + 1);

  // Until the workers bring it larger, the smaller one stands in.
  scene->SetTransform({.scaleX = 4, .scaleY = 4});
  platform.workers().Hold(true);
  EXPECT_EQ(ColorAt(199, 99), kWhite);
  EXPECT_EQ(renderer.uploadedPixels, kShown + 1);
  platform.workers().Hold(false);
  for (int frame = 0; frame < 3; ++frame) NextFrame();
  constexpr std::size_t kZoomed = 431 * 431;  // 400 pixels shown, 2^-1.25 of the side
  EXPECT_EQ(renderer.uploadedPixels, kShown + 1 + kZoomed);

  // Smaller again, it keeps what it has.
  scene->SetTransform({});
  for (int frame = 0; frame < 3; ++frame) NextFrame();
  EXPECT_EQ(renderer.uploadedPixels, kShown + 1 + kZoomed);
}

// The window has shown a unit as a pixel, so a picture of ten pixels a unit goes up at a tenth,
// rounded up to the next quarter of an octave.
TEST_F(Pictures, PreparedOnesAreDecodedAtTheScaleOfTheFramesShown) {
  stage.library().Add("shown", TwoPictures().Build());
  Add<Clip>("scene");
  NextFrame();
  const std::size_t before = renderer.uploadedPixels;

  PackageBuilder package = TwoPictures();
  package.data.pictures[0] = LargePicture();
  package.data.pictures[0].area = {0, 0, 102.4, 102.4};
  stage.library().Add("next", package.Build());
  stage.library().Prepare("next");
  for (int frame = 0; frame < 3; ++frame) NextFrame();
  EXPECT_EQ(renderer.uploadedPixels - before, 108 * 108 + 1);
}

}  // namespace
}  // namespace stage
