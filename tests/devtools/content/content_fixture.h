#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/content/files.h"
#include "devtools/content/pack.h"
#include "platform/headless/headless_platform.h"
#include "stage/display/clip.h"
#include "stage/draw/snapshot.h"
#include "stage/package/library.h"
#include "stage/stage.h"
#include "tests/support/temporary_folder.h"

namespace content {

// What the action throws; empty when it does not.
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const stage::Error& error) {
    return error.what();
  }
  return "";
}

// A content folder with the package "garden", whose art.svg has a red and a blue square of 10 units
// around the origin.
class ContentFixture : public testing::Test {
 protected:
  ContentFixture() {
    WriteSvg("garden/art.svg", R"(<g data-finish="none">
      <rect id="red" x="-5" y="-5" width="10" height="10" fill="#f00"/>
      <rect id="blue" x="-5" y="-5" width="10" height="10" fill="#00f"/></g>)");
  }

  void Write(const std::string& file, const std::string& text) {
    WriteFile(workshop.root / file, text);
  }
  void WriteSvg(const std::string& file, const std::string& elements) {
    Write(file, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + elements + "</svg>");
  }

  const stage::PackageData& Bake(const std::string& symbols) {
    Write("garden/symbols.yaml", symbols);
    return package = BakePackage("garden", workshop).package;
  }

  // Bakes the symbols and puts the one named "it" on the stage, standing on frame 1.
  stage::Clip& Show(const std::string& symbols) {
    stage.library().Add("garden", Bake(symbols));
    const auto clip = stage.Make<stage::Clip>("it");
    stage.root().AddChild(clip);
    clip->Stop();
    return *clip;
  }

  // The name of the strongest colour at that point of the stage.
  std::string ColourAt(stage::Point point) {
    stage::Image image({1, 1});
    stage::DrawInto(image, stage.root(), stage::Matrix::Translation(point * -1));
    const std::uint32_t pixel = image.At(0, 0);
    if (pixel >> 24 < 128) return "nothing";
    const std::uint32_t red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return red > std::max(green, blue) ? "red" : green > blue ? "green" : "blue";
  }

  support::TemporaryFolder folder;
  Workshop workshop{
      folder / "content", {HALVERMOOR_SOURCE_DIR "/build/fonts"}, Cache(folder / "cache")};
  stage::PackageData package;
  platform::headless::HeadlessPlatform platform;
  stage::Stage stage{platform};
};

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return (arg - stage::Point{1.0 * x, 1.0 * y}).Length() < 0.1;
}

}  // namespace content
