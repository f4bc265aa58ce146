/*
 * Checks what a save keeps of the clips themselves: frame, whether they play, visibility and, on
 * request, position. Saves are timed around stop frames and ends of animations, where bringing a
 * clip back could send an event twice or lose a waiting reaction.
 */
#include "game/controllers/saving/clip_state.h"

#include "tests/game/controllers/saving/saving_fixture.h"

namespace game {
namespace {

class ClipStateTest : public SavingTest {
 protected:
  // Looks through the yard's direct children, for clips without a name to ask for. The result is
  // dereferenced at once, so such a child must exist.
  Clip& ClipOfClass(std::string_view name) {
    return static_cast<Clip&>(**std::ranges::find_if(yard().children(), [&](const auto& child) {
      const auto* const clip = dynamic_cast<Clip*>(child.get());
      return clip && clip->className() == name;
    }));
  }
};

TEST_F(ClipStateTest, TheSavedFramesEventIsNotSentAgain) {
  Begin([](Yard& y, int) {
    y.OnEvent(
        "switch", [&] { y.flag = !y.flag; }, kPermanent);
  });
  // Stopping on frame 2 sends the event and flips the flag to true; a second sending on the
  // restore would flip it back.
  InYard([](Yard& y) { y.lamp->StopAt(2); });
  Save();
  device().system().traces.clear();
  Resume();
  Wait(1);
  EXPECT_EQ(yard().lamp->currentFrame(), 2);
  EXPECT_TRUE(yard().flag);
  EXPECT_FALSE(Traced("sent Event: switch"));
}

TEST_F(ClipStateTest, AClipJustSetPlayingOnItsStopFramePlaysOn) {
  Begin([](Yard& y, int) { y.OnClick(y.a, {}); });
  InYard([](Yard& y) {
    y.cat->StopAt(10);
    y.cat->Play();
    SaveController::SaveCurrentLevel();
  });
  Resume();
  Wait(1);
  EXPECT_EQ(yard().cat->currentFrame(), 20);
}

TEST_F(ClipStateTest, AnEndedAnimationsReactionRunsExactlyOnceWhereverTheSaveFalls) {
  Begin([](Yard& y, int) {
    y.OnReachedEndOfAnimationLabel("back", y.cat, [&] { ++y.count; });
    y.OnReachedEndOfAnimationLabel(
        "walk", y.cat, [&] { y.count += 10; }, kPermanent);
  });
  // The count carries over: back adds 1 at frame 30, then walk adds 10 at frame 10, which makes
  // 11. A reaction run twice would give 2 or 21.
  for (const auto& [end, count] : {std::pair{30, 1}, {10, 11}}) {
    InYard([end = end](Yard& y) {
      y.cat->PlayFrom(end);
      y.SaveGame();
    });
    RunFrames(2);
    Resume();
    Wait(1);
    EXPECT_EQ(yard().count, count);
  }
}

TEST_F(ClipStateTest, AOneShotWaitSavedOnItsEndFrameFires) {
  Begin([&](Yard& y, int) { y.OnReachedEndOfAnimationLabel("walk", y.cat, [&] { ++y.count; }); });
  InYard([](Yard& y) {
    y.cat->PlayFrom(10);
    // Saved before the reaction has run, so the slot still holds the wait.
    SaveController::SaveCurrentLevel();
  });
  Resume();
  RunFrames(2);
  EXPECT_EQ(yard().count, 1);
}

TEST_F(ClipStateTest, UnnamedClipsAreFoundAgainDuringAndAfterADrag) {
  Begin([](Yard& y, int) { y.OnDragTo(y.item, y.target, {}); });
  for (const int frame : {17, 23}) {
    InYard([&](Yard& y) { y.GotoAndStop(ClipOfClass("grass"), frame); });
    SaveAndResume();
    Wait(0.5);
    EXPECT_EQ(ClipOfClass("grass").currentFrame(), frame);
    EXPECT_TRUE(yard().IsPlaying(ClipOfClass("bee")));
    InYard([](Yard& y) { y.RemoveDrag(y.item); });
  }
}

TEST_F(ClipStateTest, FlagsSayWhatElseIsSavedAndWhatIsLeftOut) {
  Begin([](Yard& y, int) {
    ValuesOf(y.knob).savePosition = true;
    ValuesOf(y.cat).dontSave = true;
    y.OnClick(y.a, {});
  });
  InYard([](Yard& y) {
    for (Clip& clip : {std::ref(*y.knob), std::ref(*y.lamp)}) clip.SetX(555);
    for (Clip& clip : {std::ref(y.GetClip("cat.tail")), std::ref(*y.lamp)}) clip.Hide();
  });
  SaveAndResume();
  // The knob asked for savePosition; the lamp did not and goes back to 200, though its hiding is
  // kept. The cat's dontSave covers its tail as well.
  EXPECT_EQ(yard().knob->x(), 555);
  EXPECT_EQ(yard().lamp->x(), 200);
  EXPECT_FALSE(yard().lamp->visible());
  EXPECT_TRUE(yard().GetClip("cat.tail").visible());
}

TEST_F(ClipStateTest, APathThatLeadsNowhereOrToANamedClipIsPassedOver) {
  Begin();
  InYard([](Yard& y) {
    // The lamp comes last, so the useless entries before it must not end the pass.
    RestoreClips(y, {{"dog#2", 2}, {"99", 2}, {"0", 10}, {"", 2}, {"6", 20}, {"lamp", 3}});
  });
  EXPECT_TRUE(Traced("COULDN'T FIND INSTANCE: dog IN level1"));
  EXPECT_EQ(yard().cat->currentFrame(), 1);
  EXPECT_EQ(yard().lamp->currentFrame(), 3);
}

}  // namespace
}  // namespace game
