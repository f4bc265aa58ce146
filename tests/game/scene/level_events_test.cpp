/*
 * Tests the two ways a scene learns about its animations: named events sent by frame scripts, and
 * waits for the end of a labelled stretch of a clip. Both are armed in Begin() before the clip is
 * played, as a passing frame is reported only to what is already armed. The clip used here has
 * "jump" on frames 11 to 20, with "meow" sent on the way and "landed" at its end.
 */
#include "game/lf.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {
namespace {

using LevelEventsTest = YardTest;

TEST_F(LevelEventsTest, FrameScriptsReachTheOneReactionOfTheirName) {
  Begin([&](Yard& y, int) {
    y.OnEvent("meow", Note("replaced"), kPermanent);
    y.OnEvent("meow", Note("meow"), kPermanent);
    y.OnEvent("landed", Note("landed"));
  });
  // The permanent reaction answers both jumps, the one-shot only the first.
  for (const char* expected : {"meow landed", "meow"}) {
    InYard([](Yard& y) { y.cat->PlayFrom("jump"); });
    Wait(1);
    EXPECT_EQ(Notes(), expected);
  }
}

TEST_F(LevelEventsTest, ADeafSceneKeepsItsOneShotReaction) {
  Begin([&](Yard& y, int) { y.OnEvent("knock", Note("heard")); });
  yard().listenToEvents = false;
  LF::SentEvent("knock");
  // An event the scene does not listen to is not even traced, and it does not use up the one-shot
  // reaction.
  EXPECT_FALSE(Traced("sent Event: knock"));
  yard().listenToEvents = true;
  LF::SentEvent("knock");
  EXPECT_TRUE(Traced("sent Event: knock"));
  EXPECT_EQ(Notes(), "heard");
}

TEST_F(LevelEventsTest, AOneShotReactionRunsOnceEvenIfItSetsItselfOffOrArmsItsName) {
  Begin([&](Yard& y, int) {
    // Neither the event sent from inside nor the later one runs anything more. A reaction armed
    // under the same name from within does not outlast the one being used up, so "second" is never
    // noted.
    y.OnEvent("knock", [&] {
      Note("first")();
      LF::SentEvent("knock");
      y.OnEvent("knock", Note("second"));
    });
  });
  LF::SentEvent("knock");
  LF::SentEvent("knock");
  EXPECT_EQ(Notes(), "first");
}

TEST_F(LevelEventsTest, AReactionMayRemoveItsWholeScene) {
  Begin([&](Yard& y, int) {
    y.OnEvent("meow", [&] {
      y.RemoveAllEvents();
      // The reaction goes on after its scene has been removed, so what it captured must stay valid
      // until it returns. The wait, the timer and the drag below must go silently with the scene.
      LevelController::me->RemoveLevel();
      Note("gone")();
    });
    y.OnReachedEndOfAnimationLabel("jump", y.cat, Note("landed"));
    y.OnSecondsPassed(1, Note("timer"));
    y.OnDragTo(y.item, y.target, Note("dropped"));
    y.cat->PlayFrom("jump");
  });
  Wait(2);
  EXPECT_EQ(Notes(), "gone");
}

using AnimationWaitsTest = YardTest;

TEST_F(AnimationWaitsTest, TheClipMovesOnAsItsEndFrameWouldHaveItMove) {
  // The end frame decides what follows: "walk" stops on 10, "back" rests on 1, and "spin" goes
  // round to 21 and plays on.
  const struct {
    const char* label;
    int rests_on;
    bool plays_on;
  } cases[] = {{"walk", 10, false}, {"back", 1, false}, {"spin", 21, true}};
  Begin();
  for (const auto& [label, rests_on, plays_on] : cases) {
    SCOPED_TRACE(label);
    std::vector<int> frames;
    InYard([&, label = label](Yard& y) {
      y.OnReachedEndOfAnimationLabel(label, y.cat,
                                     [&](Clip& cat) { frames.push_back(cat.currentFrame()); });
      y.cat->PlayFrom(label);
    });
    Wait(1);
    // A list rather than a single number, so a reaction that ran twice, or not at all, fails too.
    EXPECT_EQ(frames, std::vector{rests_on});
    EXPECT_EQ(yard().IsPlaying(yard().cat), plays_on);
  }
}

TEST_F(AnimationWaitsTest, APermanentWaitFiresAtEveryPass) {
  Begin([&](Yard& y, int) {
    y.OnReachedEndOfAnimationLabel(
        "spin", y.cat, [&] { ++y.count; }, kPermanent);
    y.cat->PlayFrom("spin");
  });
  Wait(1.1);
  // Five passes in 1.1 seconds put one round of "spin" at roughly 0.2 seconds.
  EXPECT_EQ(yard().count, 5);
}

TEST_F(AnimationWaitsTest, AWaitDisplacesTheEndFramesEventAndAnEarlierWait) {
  Begin([&](Yard& y, int) {
    y.OnEvent("meow", Note("meow"), kPermanent);
    y.OnEvent("landed", Note("landed"));
    y.OnReachedEndOfAnimationLabel("jump", y.cat, Note("earlier"));
    // Frame 13 lies within "jump", so this wait has the same end frame as the one above and
    // replaces it. The event of that end frame is displaced too, while "meow", sent earlier, still
    // comes through.
    y.OnReachedEndOfAnimationLabel(13, y.cat, Note("later"));
  });
  // Arming a wait must not let the scene hear events from frames it only looks at.
  EXPECT_EQ(Notes(), "") << "the probes were heard";
  InYard([](Yard& y) { y.cat->PlayFrom("jump"); });
  Wait(1);
  EXPECT_EQ(Notes(), "meow later");
}

TEST_F(AnimationWaitsTest, ProceedAfterPlayingEntersTheNextStep) {
  Begin([](Yard& y, int step) {
    // The callback runs for each step, so without this condition step 2 would play the clip again
    // and move on once more. No separate PlayFrom() is needed.
    if (step == 1) y.ProceedAfterPlaying("walk", y.cat);
  });
  WaitUntil([&] { return yard().GetStep() == 2; });
  EXPECT_EQ(yard().cat->currentFrame(), 10);
}

TEST_F(AnimationWaitsTest, LabelsSpanTheirAnimations) {
  Begin([&](Yard& y, int) { y.OnEvent("meow", Note("meow"), kPermanent); });
  InYard([](Yard& y) {
    for (const auto& [frame, within] :
         {std::pair{10, false}, {11, true}, {20, true}, {21, false}}) {
      y.cat->StopAt(frame);
      EXPECT_EQ(y.IsPlayingInLabel("jump", y.cat), within) << frame;
    }
    y.gotoEndOfLabel("jump", y.cat);
    EXPECT_EQ(y.cat->currentFrame(), 20);
    // An unknown label is an error, not simply "not playing".
    EXPECT_THROW(y.IsPlayingInLabel("fly", y.cat), Error);
    // Jumping to the end is silent by default, and the scene must be listening again afterwards.
    EXPECT_TRUE(y.listenToEvents);
  });
  EXPECT_EQ(Notes(), "");
  InYard([](Yard& y) { y.gotoEndOfLabel("jump", y.cat, Yard::Events::kHeard); });
  EXPECT_EQ(Notes(), "meow");
}

}  // namespace
}  // namespace game
