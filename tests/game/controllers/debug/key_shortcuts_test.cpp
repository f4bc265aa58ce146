/*
 * Presses G in debug mode while the gallery is open, and compares the stored flags with the lock
 * it shows.
 */
#include "tests/game/elements/menu_fixture.h"

namespace game {
namespace {

constexpr int kKeyG = 71;

class KeyShortcutsTest : public MenuTest {
 protected:
  // The debug file has to be in place before Start, so that the game comes up in debug mode.
  KeyShortcutsTest() {
    device().files().Write(saveFolder() + "debug", "");
    Start();
  }
};

TEST_F(KeyShortcutsTest, GTogglesTheSecretsInTurnAndTheGalleryShowsIt) {
  OpenView("achievements");
  ASSERT_TRUE(Shown("secretIcon1.lock"));
  PressKey(kKeyG);
  EXPECT_TRUE(store().GetFlag("secret_0"));
  EXPECT_FALSE(Shown("secretIcon1.lock"));

  // With the press above this makes ten, one more than the nine secrets.
  for (int press = 1; press < 10; ++press) PressKey(kKeyG);
  EXPECT_FALSE(store().GetFlag("secret_0"));  // the tenth press came round to it again
  EXPECT_TRUE(store().GetFlag("secret_8"));
  EXPECT_TRUE(Shown("secretIcon1.lock"));
}

}  // namespace
}  // namespace game
