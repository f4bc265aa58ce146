/*
 * Runs a real window on an X display and tests it from outside: xdotool moves the pointer and
 * presses keys, and the colours are read from the screen. The stage only moves on when a frame is
 * run, so each wait runs frames until its condition holds or the wait gives up.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_platform.h"
#include "stage/display/container.h"
#include "stage/display/shape.h"
#include "stage/stage.h"
#include "tests/support/wait_until.h"

// Last, because its macros take names that the others use.
#include <X11/Xutil.h>

namespace {

constexpr stage::Color kRed = 0xff0000;
constexpr stage::Color kGreen = 0x00ff00;

// Sees and works the window from outside, as a player does: through the X server.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display);
    // With the window at (100, 50), a stage point is the screen point less that offset. The new
    // size arrives only as frames run, so tests start once the stage has it.
    device.window().Place({100, 50, 400, 300});
    ASSERT_TRUE(RunUntil([&] { return stage.size() == platform::Size{400, 300}; }));
  }

  static void Xdotool(const std::string& commands) {
    ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0);
  }

  unsigned long ScreenPixel(int x, int y) {
    // Reads the root window, so the pixel is what the screen shows there and not what the stage
    // believes it drew.
    XImage* image =
        XGetImage(display.get(), XDefaultRootWindow(display.get()), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel & 0xffffff;
  }

  bool RunUntil(auto condition) {
    return support::WaitUntil([&] {
      stage.RunFrame();
      return condition();
    });
  }

  std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
  platform::sdl::SdlPlatform device{{640, 480}};
  stage::Stage stage{device};
};

TEST_F(RealWindow, AClickChangesThePicture) {
  const auto shape = stage.Make<stage::Shape>();
  shape->FillRect({20, 20, 60, 40}, kRed);
  stage.root().AddChild(shape);
  std::vector<platform::Point> clicks;
  const auto listening = stage.root().pointer().click.Listen([&](const stage::PointerEvent& click) {
    clicks.push_back(click.position);
    shape->FillRect({20, 20, 60, 40}, kGreen);
  });
  // Screen (150, 90) is stage (50, 40), inside the shape. Seeing red first proves that the later
  // green comes from the click.
  ASSERT_TRUE(RunUntil([&] { return ScreenPixel(150, 90) == kRed; }));

  Xdotool("mousemove 150 90 click 1");
  ASSERT_TRUE(RunUntil([&] { return ScreenPixel(150, 90) == kGreen; }));
  EXPECT_EQ(clicks, (std::vector<platform::Point>{{50, 40}}));
  // Stage (50, 70) is below the shape, which ends at 60.
  EXPECT_EQ(ScreenPixel(150, 120), 0);
}

TEST_F(RealWindow, FollowsTheWheelTheKeysAResizeAndTheRequestToExit) {
  double lines = 0;
  int key = 0;
  const auto on_wheel = stage.wheel.Listen([&](const auto& wheel) { lines += wheel.delta; });
  const auto on_key = stage.keyDown.Listen([&](int code) { key = code; });
  const auto far_corner = stage.Make<stage::Shape>();
  // Lies outside the first 400 by 300, so it can be seen only once the window has grown to 600 by
  // 450.
  far_corner->FillRect({580, 430, 20, 20}, kRed);
  stage.root().AddChild(far_corner);

  Xdotool("search --name Halvermoor windowsize 600 450 windowfocus");
  EXPECT_TRUE(RunUntil([&] { return ScreenPixel(100 + 590, 50 + 440) == kRed; }));
  Xdotool("mousemove 200 200 click 4 key Escape");
  EXPECT_TRUE(RunUntil([&] { return key == platform::kKeyEscape; }));
  // Escape was sent after the wheel, so by now the wheel has been handled too. Button 4 is one
  // notch up, which counts as three lines.
  EXPECT_EQ(lines, 3);

  device.system().Exit();
  EXPECT_TRUE(RunUntil([&] { return !stage.running(); }));
}

}  // namespace
