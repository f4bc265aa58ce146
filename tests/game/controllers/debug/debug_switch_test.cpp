/*
 * Switches debug mode on by tapping a screen corner while the menu is open, then restarts to see
 * what was kept.
 */
#include "game/controllers/debug_controller.h"
#include "game/elements/menu_buttons.h"
#include "game/elements/menu_content.h"
#include "tests/game/controllers/camera/camera_fixture.h"

namespace game {
namespace {

constexpr Point kCorner{2350, 1040};  // within the bottom right corner of the phone's screen

class DebugSwitchTest : public CameraTest {
 protected:
  void ToggleMenu() {
    Tap(OnScreen(*MenuButtons::me->settingsButton));
    Wait(1.5);
  }
  void TapCorner(int times) {
    for (int i = 0; i < times; ++i) Tap(kCorner);
  }
};

// Taps count only in an unbroken row: six, one elsewhere and six more do not add up. After the
// restart debug mode is still on, but its overlay starts hidden.
TEST_F(DebugSwitchTest, SevenTapsInTheCornerOfTheOpenMenuSwitchItOnForGood) {
  Begin();
  TapCorner(7);  // with the menu closed they do not count
  ToggleMenu();
  ASSERT_TRUE(MenuContent::me->isOpen);
  TapCorner(6);
  Tap({1200, 540});
  TapCorner(6);
  EXPECT_FALSE(settings().DEBUG);

  TapCorner(1);
  EXPECT_TRUE(settings().DEBUG);
  EXPECT_TRUE(DebugController::me);
  EXPECT_TRUE(layers().debug->visible());
  EXPECT_TRUE(store().GetFlag("debug"));

  Restart();
  EXPECT_TRUE(DebugController::me);
  EXPECT_FALSE(layers().debug->visible());
}

}  // namespace
}  // namespace game
