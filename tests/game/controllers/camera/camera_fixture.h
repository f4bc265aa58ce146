#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "game/controllers/graphics_controller.h"
#include "game/controllers/screen_controller.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {

// The yard on a phone, whose camera the fingers move. The yard has no cat that the camera knows.
class CameraTest : public YardTest {
 protected:
  explicit CameraTest(platform::Size screen = {2400, 1080}) {
    UseTouchDevice(screen);
    deviceOptions.dotsPerInch = 400;
    UseShippedInterface();
  }

  // Counts what the camera tells of taps and zooms from here on.
  void Begin(Yard::Script script = {}) {
    YardTest::Begin(std::move(script));
    listening_ += bus().zoomed.Register([this](double ratio) { zooms.push_back(ratio); });
  }

  static Camera& view() { return camera(); }
  static const Viewport& fit() { return camera().viewport; }

  void Finger(int id, platform::Phase phase, Point at) {
    device().Inject(platform::TouchInput{phase, at, id});
    RunFrames(1);
  }
  // Slides one finger from `from` by `by`, in steps, and holds it there.
  void Slide(Point from, Point by, int steps = 5) {
    Finger(1, platform::Phase::kPress, from);
    for (int step = 1; step <= steps; ++step)
      Finger(1, platform::Phase::kMove, from + by * (step / 5.0));
  }
  // Two fingers about the middle of the screen, whose spread changes by that factor.
  void Pinch(double factor) {
    const Point middle = fit().screen.center();
    const Point half_spread{200, 0};
    Finger(1, platform::Phase::kPress, middle - half_spread);
    Finger(2, platform::Phase::kPress, middle + half_spread);
    for (int step = 1; step <= 5; ++step) {
      const double spread = std::lerp(1.0, factor, step / 5.0);
      Finger(1, platform::Phase::kMove, middle - half_spread * spread);
      Finger(2, platform::Phase::kMove, middle + half_spread * spread);
    }
    Finger(1, platform::Phase::kRelease, middle - half_spread * factor);
    Finger(2, platform::Phase::kRelease, middle + half_spread * factor);
  }
  // The first tap, on an empty spot, and the slow start of the zoom it sets off.
  void ZoomIn() {
    Tap(fit().showAllMat.ToScreen({800, 250}));
    Wait(3);
  }

  static Point OnScreen(const DisplayObject& object) { return object.BoundsOnStage().center(); }
  static size_t Rings() { return layers().effects->children().size(); }

  std::vector<double> zooms;

 private:
  Subscriptions listening_;
};

}  // namespace game
