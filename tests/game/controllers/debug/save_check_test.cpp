#include "tests/game/scene/yard_fixture.h"
#include "tests/support/shown_text.h"

namespace game {
namespace {

constexpr int kKeyC = 67;

// The key C of debug mode saves the garden, creates it afresh from that save, and says so.
class SaveCheckTest : public YardTest {
 protected:
  SaveCheckTest() {
    Begin();
    Quit();
    device().files().Write(saveFolder() + "debug", "");
    Begin([this](Yard& y, int) {
      y.count = 3;
      y.OnClick(y.a, Note("a"), kStays);  // a step that offers nothing could not be restored
    });
  }
};

TEST_F(SaveCheckTest, ReportsASaveThatWasRestored) {
  const Yard* const before = &yard();
  InYard([](Yard& y) { y.count = 7; });
  PressKey(kKeyC);
  EXPECT_NE(&yard(), before);
  EXPECT_EQ(yard().count, 7);
  EXPECT_TRUE(support::ShowsText("Load successful"));
}

TEST_F(SaveCheckTest, IsSilentWhenThePopupRefusedTheSave) {
  InYard([](Yard& y) {
    y.count = 7;
    y.OpenPopup("popupNote");
  });
  PressKey(kKeyC);
  EXPECT_EQ(yard().count, 3);  // afresh, since nothing was saved
  EXPECT_FALSE(support::ShowsText("Load successful"));
}

}  // namespace
}  // namespace game
