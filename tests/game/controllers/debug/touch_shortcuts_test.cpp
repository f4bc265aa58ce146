/*
 * Lays several fingers on a phone in debug mode and checks the playback speed, the overlay and the
 * completion of a garden. Each finger lands in a frame of its own, so every count on the way to
 * the last is seen too.
 */
#include "game/controllers/playback_controller.h"
#include "tests/game/controllers/camera/camera_fixture.h"

namespace game {
namespace {

using platform::Phase;

class TouchShortcutsTest : public CameraTest {
 protected:
  TouchShortcutsTest() {
    Store("debug", true);
    Begin();
    listening_ += bus().CompletedLevel.Register([this] { ++completions; });
  }

  // A finger's place in the list is its id, so Up must get the same list.
  void Down(const std::vector<Point>& fingers) {
    for (int id = 0; id < std::ssize(fingers); ++id) Finger(id, Phase::kPress, fingers[id]);
  }
  void Up(const std::vector<Point>& fingers) {
    for (int id = 0; id < std::ssize(fingers); ++id) Finger(id, Phase::kRelease, fingers[id]);
  }
  static int Speed() { return PlaybackController::me->GetSpeedFactor(); }

  int completions = 0;

 private:
  Subscriptions listening_;
};

// One finger left at the edge keeps the speed at 25. A pair with one finger at 1900 of 2400 pixels
// does not start it.
TEST_F(TouchShortcutsTest, TwoFingersAtTheRightEdgeSpeedPlaybackUpUntilBothLift) {
  const std::vector<Point> at_edge{{2100, 300}, {2300, 700}};
  Down(at_edge);
  EXPECT_EQ(Speed(), 25);
  Finger(0, Phase::kRelease, at_edge[0]);
  EXPECT_EQ(Speed(), 25);
  Finger(1, Phase::kRelease, at_edge[1]);
  EXPECT_EQ(Speed(), 1);

  const std::vector<Point> one_inside{{1900, 300}, {2300, 700}};
  Down(one_inside);
  EXPECT_EQ(Speed(), 1);
  Up(one_inside);
}

// The fourth finger joins three still held down, and must not toggle the overlay back off.
TEST_F(TouchShortcutsTest, ThreeFingersToggleTheOverlayAndAFourthCompletesTheGarden) {
  const std::vector<Point> four{{400, 300}, {800, 300}, {1200, 300}, {1600, 300}};
  ASSERT_FALSE(layers().debug->visible());
  Down({four.begin(), four.begin() + 3});
  EXPECT_TRUE(layers().debug->visible());
  EXPECT_EQ(completions, 0);
  Finger(3, Phase::kPress, four[3]);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(layers().debug->visible());
}

}  // namespace
}  // namespace game
