#include "game/lf.h"
#include "tests/game/controllers/saving/saving_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using BehindPopupTest = SavingTest;

// The cat's walk ends while the note is open, and what its end arms, the second step among it, is
// the garden's. What the note's opening and its button arm belongs to the note, which a restore
// does not open again.
TEST_F(BehindPopupTest, TheGardenGoesOnBehindAPopupAndOnlyThePopupsOwnIsLeftOut) {
  Begin([&](Yard& y, int step) {
    if (step == 2) return y.OnClick(y.a, Note("a"));
    y.pauseBehindPopup = false;
    y.cat->PlayFrom("walk");
    y.OnReachedEndOfAnimation(y.cat, [&] {
      y.OnClick(y.c, Note("c"));
      y.GotoNextStepNum();
    });
    y.OpenPopupOnClick(y.b, "popupNote", {.onOpen = [&](Popup& note) {
                         y.OnEvent("knock", Note("knock"));
                         y.OnClick(note.Get("knop"),
                                   [&] { y.OnSecondsPassed(0.5, Note("timer")); });
                       }});
  });
  Tap(yard().b);
  WaitUntil([&] { return yard().GetStep() == 2; });
  ASSERT_TRUE(yard().IsPopupOpen());
  Wait(1.2);
  Tap(yard().GetTopPopup()->Get("knop"));
  Tap(kOutsidePopups);
  SaveAndResume();
  EXPECT_THAT(SavedReactions(), ElementsAre("1 cat#2/onClick c", "1 onClick b", "2 onClick a"));

  Tap(yard().c);
  Tap(yard().a);
  LF::SentEvent("knock");
  Wait(1);
  EXPECT_EQ(Notes(), "c a");
}

// What the brush's close-up asks for, within another close-up, is not to be seen twice.
TEST_F(BehindPopupTest, ASaveAskedForBehindPopupsIsWrittenWhenTheLastOfThemCloses) {
  Begin([&](Yard& y, int) {
    y.OpenPopupOnClick(y.b, "popupNote", {.onOpen = [&](Popup& note) {
                         y.OpenPopupOnClick(note.Get("knop"), "popupNote");
                       }});
    y.OnEvent("seen", [&] {
      y.flag = true;
      y.SaveGame();
    });
  });
  Tap(yard().b);
  Wait(1.2);
  Tap(yard().GetTopPopup()->Get("knop"));
  LF::SentEvent("seen");
  for (int closing = 0; closing < 2; ++closing) {
    RunFrames(2);
    EXPECT_FALSE(HasSlot());
    Wait(1);
    Tap(kOutsidePopups);
  }
  RunFrames(2);
  ASSERT_TRUE(HasSlot());
  EXPECT_EQ(Resume(), Outcome::kRestored);
  EXPECT_TRUE(yard().flag);
}

}  // namespace
}  // namespace game
