/*
 * Tests a clip's playback: how frames advance on the stage, how jumps, steps, labels and cues
 * choose a frame, and when the scripts of a frame run. Scripts given to the fixture's Load belong
 * to the symbol and write to a shared log, so the order of the log shows the order of events.
 * Several tests let a script change or destroy the very clip that runs it.
 */
#include "tests/stage/stage_fixture.h"

namespace stage {
namespace {

class ClipTest : public StageFixture {
 protected:
  ClipTest() { package.Clip("walk", {.frames = 4, .labels = {{"start", 2}, {"end", 4}}}); }
};

TEST_F(ClipTest, PlaysAndWrapsOnlyWhileOnTheStage) {
  Load({{"walk", {{1, Say("1")}, {4, Say("4")}}}});
  const Ref<Clip> clip = Show("walk");
  // Goes through frames 2, 3, 4, 1 and 2.
  RunFrames(5);
  EXPECT_EQ(TakeLog(), (Log{"1", "4", "1"}));
  EXPECT_EQ(clip->currentFrame(), 2);

  clip->RemoveFromParent();
  RunFrames(2);
  stage.root().AddChild(clip);
  clip->Stop();
  // Stopping and starting again between frames must not count the clip twice, which would take it
  // to 4.
  clip->Play();
  RunFrames(1);
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(ClipTest, AJumpRunsTheScriptAtOnceUnlessTheClipIsThereAlready) {
  Load({{"walk", {{2, Say("first row")}, {2, Stop()}, {2, Say("last row")}}}});
  const Ref<Clip> clip = stage.Make<Clip>("walk");
  clip->PlayFrom("start");
  // Stop in the middle row does not keep the last row from running; it only leaves the clip
  // stopped.
  EXPECT_EQ(TakeLog(), (Log{"first row", "last row"}));
  EXPECT_FALSE(clip->isPlaying());

  clip->PlayFrom(2);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_TRUE(clip->isPlaying());
}

TEST_F(ClipTest, StaysWithinItsFramesAndKnowsItsLabels) {
  Load();
  const Ref<Clip> clip = stage.Make<Clip>("walk");
  clip->StepBack();
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(clip->currentLabel(), "");
  clip->StopAt(99);
  clip->StepForward();
  EXPECT_EQ(clip->currentLabel(), "end");
  EXPECT_TRUE(clip->isPlaying());
  clip->StepBack();
  // Frame 3 has no label of its own and goes by the last one before it. Frame 1 comes before any
  // label, hence the empty one above.
  EXPECT_EQ(clip->currentLabel(), "start");

  EXPECT_THAT([&] { clip->StopAt("nowhere"); }, FailsWith("nowhere"));
  EXPECT_TRUE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(ClipTest, CuesStopAndLoop) {
  package.Clip("cued", {.frames = 9, .cues = {{1}, {4, 2}}});
  Load();
  const Ref<Clip> clip = Show("cued");
  RunFrames(2);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->Play();
  // Frames 2 and 3, then 4, whose cue goes on to 2 at once.
  RunFrames(3);
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(ClipTest, TheFirstScriptRunsOnceAfterTheCodeThatPlacedTheClip) {
  package.Clip("still");
  Load({{"still", {{1, Say("script")}}}});
  Ref<Clip> clip;
  stage.Dispatch([&] {
    stage.Dispatch([&] { clip = Show("still"); });
    // The inner Dispatch has ended, yet the first script waits for the outermost one, so the code
    // that placed the clip can finish setting it up.
    EXPECT_TRUE(clip->untouched());
    log.push_back("placed");
  });
  EXPECT_EQ(log, (Log{"placed", "script"}));
  EXPECT_FALSE(clip->untouched());

  // A move to another parent is not a first arrival, so the script does not run again.
  Add<Container>(stage.root())->AddChild(clip);
  RunFrames(3);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ClipTest, TheFirstScriptDoesNotRunOffTheStageOrAfterAJump) {
  Load({{"walk", {{1, Say("script")}}}});
  const Ref<Clip> copy = stage.Make<Clip>("walk");
  // Shown and removed before a frame is run, while its first script is still waiting.
  const Ref<Clip> removed = Show("walk");
  removed->RemoveFromParent();
  Show("walk")->StopAt(2);
  RunFrames(2);
  EXPECT_EQ(log, Log{});
}

TEST_F(ClipTest, AScriptMayReplaceItselfForOneClipOnly) {
  Load({{"walk", {{2, Say("class")}}}});
  const Ref<Clip> clip = stage.Make<Clip>("walk");
  // Clearing the script drops the function that is running. The captured string is too long to be
  // stored in place, so reading it afterwards needs the function to be kept alive until it
  // returns.
  clip->SetFrameScript(2, [this, words = std::string(40, 'x')](Clip& self) {
    self.SetFrameScript(2, nullptr);
    log.push_back(words.substr(39));
  });
  // The second visit to frame 2 logs nothing: a cleared script does not bring back the symbol's
  // own.
  for (const int frame : {2, 1, 2}) clip->StopAt(frame);
  stage.Make<Clip>(*clip->symbol())->StopAt(2);
  EXPECT_EQ(log, (Log{"x", "class"}));
}

TEST_F(ClipTest, ScriptsThatJumpInACircleFailInsteadOfOverflowingTheStack) {
  Load({{"walk", {{2, PlayFrom(3)}, {3, PlayFrom(2)}, {4, Say("4")}}}});
  const Ref<Clip> clip = stage.Make<Clip>("walk");
  EXPECT_THAT([&] { clip->PlayFrom(2); }, FailsWith("circle"));
  // The failure must leave the clip able to jump and run scripts again.
  clip->PlayFrom(4);
  EXPECT_EQ(log, Log{"4"});
}

TEST_F(ClipTest, AScriptMayDestroyTheWholeScene) {
  const int walk = 0;
  package.Clip("scene", {.children = {{walk}, {walk}}});
  const FrameScript destroy{.run = [this](Clip&) { stage.root().RemoveChildren(); }};
  Load({{"walk", {{2, destroy}, {2, Stop()}, {2, Say("survived")}}}});
  // Held weakly, so that the test itself does not keep the scene alive.
  const Weak<Clip> scene = Show("scene");
  RunFrames(2);
  // The clip finishes its remaining scripts after the scene is emptied. Its twin, removed before
  // its turn, runs none.
  EXPECT_EQ(log, Log{"survived"});
  EXPECT_TRUE(scene.expired());
}

}  // namespace
}  // namespace stage
