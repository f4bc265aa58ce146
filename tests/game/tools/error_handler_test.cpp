/*
 * Checks what the game does when its code throws: what it writes to the error log, what it shows
 * the player, and how a garden recovers. Fail throws from inside a reaction, Log reads the file
 * back, and the later tests close the apology and wait for a new garden to replace the broken one.
 * A weak reference tells when the old garden is gone.
 */
#include <gmock/gmock.h>

#include "game/main.h"
#include "game/scene/scene_timers.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shown_text.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ErrorReportTest : public support::GameFixture {
 protected:
  ErrorReportTest() {
    errorsExpected = true;
    AddGarden<CustomFunctions>(3);
  }

  void Fail() {
    Do([] { throw Error("the cat is gone"); });
  }
  // A log that was never written reads as empty text.
  std::string Log() { return device().files().Read(saveFolder() + "error.log").value_or(""); }
};

TEST_F(ErrorReportTest, LogsThePlaceAndTheLastFourReactions) {
  StartInGarden(3);
  // Six reactions run, but the history keeps four, so a and b have dropped out.
  for (const char* event : {"a", "b", "c", "d", "e", "f"}) {
    scene().OnEvent(event, [] {});
    scene().SentEvent(event);
  }
  Fail();
  EXPECT_THAT(Log(), StartsWith("\n[Error at 14:07:13 GMT+0000 on Tue Mar 5 2024]\n"
                                "[Build ID: 1.07]\n"
                                "[Error occurred in: Level 3]\n"
                                "[EVENT HISTORY: onEvent c - onEvent d - onEvent e - onEvent f]\n"
                                "[OS: LNX "));
  EXPECT_THAT(Log(), HasSubstr("[RESOLUTION: 1920 1080]\n"));
  EXPECT_THAT(Log(), HasSubstr("[MEMORY: 64]\nthe cat is gone"));
}

TEST_F(ErrorReportTest, OutsideAGardenShowsTheStackOnceEvenIfTheErrorRecurs) {
  Start();
  Fail();
  const std::string log = Log();
  // The same error again leaves the log as it was and opens no second folder.
  Fail();
  EXPECT_EQ(Log(), log);
  EXPECT_THAT(log, HasSubstr("[Error occurred in: Menu]"));
  EXPECT_THAT(log, Not(HasSubstr("EVENT HISTORY")));
  EXPECT_TRUE(support::ShowsText("the cat is gone"));
  EXPECT_THAT(device().system().openedFolders, testing::ElementsAre(saveFolder()));
}

TEST_F(ErrorReportTest, WhatIsNoErrorObjectIsNotLogged) {
  Start();
  Do([] { throw 7; });
  // A thrown int leaves no log entry, yet the save folder is still opened.
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(device().system().openedFolders.size(), 1u);
}

TEST_F(ErrorReportTest, ClosingTheApologyStartsALockedGardenAfresh) {
  UseShippedInterface();
  StartInGarden(3);
  Do([&] {
    scene().SetStep(1);
    scene().LockInteraction();
  });
  Wait(1);
  // Makes sure that progress at step 1 was saved. Otherwise step 0 at the end would not show that
  // the garden began afresh instead of resuming.
  ASSERT_TRUE(store().HasSetData("level3"));
  // Even when the log cannot be written, the apology has to open.
  device().files().FailWhen([](auto, const std::string& path) { return path.ends_with(".log"); });
  Fail();
  Wait(2);
  ASSERT_TRUE(scene().IsPopupOpen());

  // Held weakly, since a strong reference would keep the garden alive and the wait below would
  // never end.
  const Weak<LevelFunctions> broken = LevelController::me->currentLevel;
  Tap({5, 400});
  WaitUntil([&] { return broken.expired(); });
  EXPECT_EQ(scene().stepNum, 0);
  EXPECT_EQ(device().system().openedFolders.size(), 1u);
}

// Its first step arms two timers that fall due together: the newer one fails.
class GardenWithAFailingTimer : public CustomFunctions {
 public:
  void Start() override {
    CustomFunctions::Start();
    SetStep(1);
  }
  void SetStep(int number) override {
    CustomFunctions::SetStep(number);
    if (number != 1) return;
    // The message holds the garden's timers, but not this one.
    OnSecondsPassed(0.5, [this] { ++fired; })->activeInPopup = true;
    // Being newer, this timer runs before the one above. It queues a callback and then throws, so
    // `fired` reaches 2 only if both the queue and the older timer still get their turn.
    OnSecondsPassed(0.5, [this] {
      AddExecuteCallback([this] { ++fired; });
      throw Error("the timer broke");
    });
  }

  int fired = 0;
};

TEST_F(ErrorReportTest, AFailingTimerSpoilsNothingElseAndClosingTheApologyStartsAfresh) {
  AddGarden<GardenWithAFailingTimer>(2);
  UseShippedInterface();
  StartInGarden(2);
  int messages = 0;
  const Subscription counting = bus().openedPopup.Register([&] { ++messages; });
  const int frame = Main::me->frame;
  RunFrames(60);
  // The failure must not cost a single frame.
  EXPECT_EQ(Main::me->frame, frame + 60);
  EXPECT_EQ(scene<GardenWithAFailingTimer>().fired, 2);
  // The failing timer was the second armed in its reaction, hence id 1, with its delay of 0.5.
  EXPECT_THAT(Log(), HasSubstr("onSecondsPassed 1#0.5]\n"));

  Wait(2);
  EXPECT_EQ(messages, 1);
  const Weak<LevelFunctions> broken = LevelController::me->currentLevel;
  Tap({5, 400});
  WaitUntil([&] { return broken.expired(); });
  EXPECT_EQ(scene().stepNum, 1);
  // The new garden has armed its own timers, but they are not due yet.
  EXPECT_EQ(scene<GardenWithAFailingTimer>().fired, 0);
  EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace game
