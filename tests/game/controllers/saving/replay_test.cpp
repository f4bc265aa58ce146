/*
 * Checks that waiting reactions come back after a restart by running the garden's code again along
 * the way that armed them. A saved reaction is listed as its step, the reactions that led to it,
 * and its own type and name: "1 a/onReachedEndOfAnimation cat#2" was armed in step 1 by the tap on
 * a. Since the code runs again, at times twice, the tests also watch that removals, bubbles,
 * sounds and drags are not wrongly repeated.
 */
#include "game/controllers/sound_controller.h"
#include "game/elements/text_bubble.h"
#include "game/lf.h"
#include "game/main.h"
#include "tests/game/controllers/saving/saving_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using ReplayTest = SavingTest;

// One chain through every type of reaction and through a popup, in a garden that goes on to its
// second step on the way.
void Errand(Yard& y, int step) {
  if (step == 2)
    y.OnClick(
        y.c, [&] { ++y.count; }, kStays);
  if (step != 1) return;
  // Copied into the lambdas below, because Errand has returned long before they run; the garden
  // itself is held by reference.
  const auto deliver = [&y] {
    y.cat->PlayFrom("jump");
    y.OnEvent("meow", [&] { y.OnSecondsPassed(2, [&] { y.flag = true; }); });
  };
  const auto show_note = [&y, deliver](Popup& note) {
    y.OnClick(note.Get("knop"), [&y, deliver] {
      y.ClosePopup();
      y.RemoveClick(y.b);
      y.OnDragTo(y.item, y.target, deliver);
    });
  };
  y.OnClick(y.a, [&y, show_note] {
    y.cat->PlayFrom("walk");
    y.OnReachedEndOfAnimation(y.cat, [&y, show_note] {
      y.OpenPopupOnClick(y.b, "popupNote", {.onOpen = show_note});
      // The chain keeps the step it began in: what the tap on b arms is still listed under step 1.
      y.GotoNextStepNum();
    });
  });
}

TEST_F(ReplayTest, AChainOfReactionsSurvivesARestartAtEveryLink) {
  Begin(Errand);
  Tap(yard().a);
  SaveAndResume();
  EXPECT_THAT(SavedReactions(), ElementsAre("1 a/onReachedEndOfAnimation cat#2"));

  WaitUntil([&] { return yard().GetStep() == 2; });
  SaveAndResume();
  Tap(yard().b);
  Wait(1.2);
  Tap(yard().GetTopPopup()->Get("knop"));
  SaveAndResume();
  EXPECT_THAT(SavedReactions(), ElementsAre("1 a/cat#2/b/knop/onDragTo item", "2 onClick c"));
  EXPECT_FALSE(Main::me->listenToClick);

  Carry(yard().item, yard().target->BoundsOnStage().center());
  WaitUntil([] { return Main::me->listenToClick; });
  SaveAndResume();
  EXPECT_FALSE(yard().item->visible());
  Wait(1);
  SaveAndResume();
  EXPECT_THAT(SavedReactions(),
              ElementsAre("1 a/cat#2/b/knop/item/meow/onSecondsPassed 0#2", "2 onClick c"));

  // The 2-second timer had run for 1 second before the save, so a timer begun anew would miss this
  // limit of 1.5.
  WaitUntil([&] { return yard().flag; }, 1.5);
  for (const auto& button : {yard().a, yard().b, yard().c}) Tap(*button);
  EXPECT_EQ(yard().count, 1);
  EXPECT_FALSE(yard().IsPopupOpen());
}

TEST_F(ReplayTest, EachTimerRunsOnFromItsOwnPositionAndDroppedOnesStayDropped) {
  Begin([&](Yard& y, int) {
    y.OnSecondsPassed(9, Note("dropped"));
    y.OnClick(y.a, [&] {
      y.RemoveTimers();
      y.OnSecondsPassed(1, Note("done"));
      y.OnSecondsPassed(5, Note("a"));
    });
    y.OnClick(y.b, [&] {
      y.OnSecondsPassed(0, {});
      y.OnSecondsPassed(5, Note("b"));
    });
  });
  Tap(yard().a);
  Wait(2);
  Tap(yard().b);
  Wait(1);
  SaveAndResume();
  // The save falls 3 seconds after the tap on a and 1 after the tap on b, so 2 and 4 seconds
  // remain. The first runs out within the second wait, the other within the last, which also
  // passes the 9 seconds of the dropped timer.
  for (const auto& [seconds, fired] : {std::pair{1.8, ""}, {0.3, "a"}, {1.7, ""}, {9., "b"}}) {
    Wait(seconds);
    EXPECT_EQ(Notes(), fired);
  }
}

TEST_F(ReplayTest, AReactionThatKeepsArmingItselfComesBackHoweverLongItHasRun) {
  std::function<void(Yard&)> tick = [&](Yard& y) {
    ++y.count;
    // Every run arms the next from within itself, so a full history would gain a link each time;
    // the test lets it run for more than twice kLongestHistory frames.
    y.OnSecondsPassed(0, [&] { tick(y); });
  };
  Begin([&](Yard& y, int) { tick(y); });
  RunFrames(2 * kLongestHistory + 20);
  Save();
  const int count = yard().count;
  EXPECT_EQ(Resume(), Outcome::kRestored);
  RunFrames(10);
  EXPECT_NEAR(yard().count, count + 10, 1);
}

TEST_F(ReplayTest, ReplacedReactionsAreNotSaved) {
  Begin([&](Yard& y, int) {
    y.OnEvent("knock", Note("old"), kPermanent);
    y.OnReachedEndOfAnimationLabel("walk", y.cat, Note("old"));
    y.OnClick(y.b, Note("old"));
    y.OnClick(y.b, Note("new"));
    const auto rearm = [&] {
      y.OnEvent("knock", {});
      y.OnReachedEndOfAnimationLabel(3, y.cat, {});
    };
    y.OnClick(y.a, rearm, kStays);
  });
  // Three taps arm the same wait anew, yet the list holds one for the cat, with a single a in its
  // history.
  for (int i = 0; i < 3; ++i) Tap(yard().a);
  LF::SentEvent("knock");
  SaveAndResume();
  EXPECT_THAT(SavedReactions(),
              ElementsAre("1 a/onReachedEndOfAnimation cat#3", "1 onClick a", "1 onClick b"));
  Tap(yard().b);
  EXPECT_EQ(Notes(), "new");
}

TEST_F(ReplayTest, ReactionsSetOffWithinAnotherKeepBothChainsRight) {
  Begin([&](Yard& y, int) {
    y.OnEvent("switch", [&] { y.OnClick(y.b, {}); });
    y.OnClick(y.a, [&] {
      // Sends switch at once, so that reaction runs inside this one. b must be listed under
      // switch, and c, armed after it has returned, under a.
      y.lamp->StopAt(2);
      y.OnClick(y.c, {});
    });
  });
  Tap(yard().a);
  InYard([](Yard& y) { y.GotoNextStepNum(); });
  Save();
  EXPECT_THAT(SavedReactions(), testing::IsSupersetOf({"1 a/onClick c", "1 switch/onClick b"}));
  SaveAndResume();
}

TEST_F(ReplayTest, ALaterStepsRemovalSparesWhatWasArmedAfterIt) {
  Begin([&](Yard& y, int step) {
    if (step == 1) y.OnEvent("knock", [&] { y.OnClick(y.a, Note("a")); });
    if (step != 2) return;
    // Runs before the knock arms a, but belongs to a later step than the knock's reaction.
    // Replaying by step number alone would remove the click again.
    y.RemoveClick(y.a);
    y.OnClick(y.b, {});
  });
  InYard([](Yard& y) { y.GotoNextStepNum(); });
  LF::SentEvent("knock");
  SaveAndResume();
  Tap(yard().a);
  EXPECT_EQ(Notes(), "a");
}

TEST_F(ReplayTest, TheSecondRunArmsWhatDependsOnFieldsAndUndoesNothing) {
  Begin([&](Yard& y, int step) {
    const auto knock = [&y, note = Note("late")] {
      // The flag is set from outside after the start, so a first run finds it false and leaves
      // late unarmed; the second needs the saved fields.
      if (y.flag) y.OnEvent("late", note);
    };
    if (step == 1) return y.OnDrag(y.item, {.onPress = Note("press")});
    y.RemoveAllClicksOnMC();
    y.RemoveAllEvents();
    y.RemoveTimers();
    y.CreateTextBubble({600, 600}, "hello", {.secondsToExist = 3});
    y.OnClick(y.a, Note("a"));
    y.OnEvent("knock", knock, kPermanent);
  });
  InYard([](Yard& y) { y.GotoNextStepNum(); });
  yard().flag = true;
  LF::SentEvent("knock");
  SaveAndResume();
  EXPECT_TRUE(Traced("CALLBACKS UNRESOLVED!"));
  EXPECT_EQ(yard().GetTextBubbles().size(), 1u);
  Tap(yard().a);
  Tap(yard().item);
  LF::SentEvent("late");
  EXPECT_EQ(Notes(), "a press late");
  Wait(3.5);
  EXPECT_THAT(yard().GetTextBubbles(), testing::IsEmpty());
}

TEST_F(ReplayTest, ASecondRunFromTheStartLeavesHotspotsShownAndDragsSingle) {
  Begin([&](Yard& y, int) {
    y.OnDrag(y.item, {.onPress = Note("press")});
    y.OnClick(y.a, Note("a"));
  });
  Save();
  LevelSave save = Slot();
  // The garden's code does not arm this, which leaves the first run unresolved; after the second,
  // the drag must still answer a press once.
  save.callbacks.push_back({.step = 0, .key = {ReactionType::kOnEvent, "unheard of"}});
  store().SetData("level1", ToSlot(save));
  EXPECT_EQ(Resume(), Outcome::kUnresolved);
  InYard([](Yard& y) { y.ClosePopup(Closing::kInstant); });
  Tap(yard().a);
  Tap(yard().item);
  EXPECT_EQ(Notes(), "a press");
}

TEST_F(ReplayTest, AWaitIsMadeAgainFromTheFrameWhereItsClipStood) {
  Begin([&](Yard& y, int step) {
    if (step != 2) return;
    y.OnReachedEndOfAnimationLabel("back", y.cat, Note("back"));
    y.OnReachedEndOfAnimation(y.cat, Note("landed"));
  });
  InYard([](Yard& y) {
    // The cat stands in the stretch that ends at frame 20. A wait made while it stood on frame 1
    // would be for the end at 10, which a cat playing on from 13 to 20 does not pass.
    y.cat->PlayFrom(13);
    y.GotoNextStepNum();
  });
  SaveAndResume();
  Wait(1);
  EXPECT_EQ(Notes(), "landed");
}

TEST_F(ReplayTest, AStepThatNeedsASavedFrameIsTriedAgainWithIt) {
  Begin([&](Yard& y, int step) {
    // Replaying step 1 puts the cat on 20, where step 2 fails to arm the tail; the next try has
    // the saved frame 10.
    if (step == 1) y.cat->StopAt(20);
    if (step == 2) y.OnClick(y.cat->GetClip("tail"), Note("tail"));
  });
  InYard([](Yard& y) {
    y.cat->StopAt(10);
    y.GotoNextStepNum();
  });
  SaveAndResume();
  EXPECT_TRUE(Traced("CRASHED ON SETSTEP LOAD"));
  Tap(yard().cat);
  EXPECT_EQ(Notes(), "tail");
}

TEST_F(ReplayTest, BubblesLockFieldsAndLoopsComeBackButNoSoundEffect) {
  Begin([&](Yard& y, int) {
    y.CreateTextBubble({600, 600}, "gone", {.secondsToExist = 1});
    y.CreateTextBubble({600, 300}, "stays");
    // Belongs to the start, which the restore runs again, yet it must not be playing afterwards.
    y.PlaySound({"ClickOffWav"});
  });
  Wait(2);
  InYard([](Yard& y) {
    y.order = {"sock", "shirt"};
    y.PlaySound({"purr"}, 0.5, Looping::kForever);
    y.LockInteraction();
  });
  SaveAndResume();
  ASSERT_EQ(yard().GetTextBubbles().size(), 1u);
  EXPECT_EQ(yard().GetTextBubbles()[0]->text, "stays");
  EXPECT_THAT(yard().order, ElementsAre("sock", "shirt"));
  EXPECT_TRUE(LevelFunctions::cinematicBarsPresent);
  EXPECT_TRUE(SoundController::me->IsPlaying({"purr"}));
  EXPECT_FALSE(SoundController::me->IsPlaying({"ClickOffWav"}));
}

}  // namespace
}  // namespace game
