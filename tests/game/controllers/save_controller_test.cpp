/*
 * Plays a small garden, saves it into its slot and brings it back, checking when a slot is
 * written, what it holds and what becomes of one that no longer fits. Begin gives the garden its
 * step code; Slot, SetData and Resume let a test read the record, alter it and load it again. The
 * outcome has three grades: restored; unresolved, where step and fields are kept but some reaction
 * was not found; and failed, which drops the slot and starts anew.
 */
#include "game/controllers/save_controller.h"

#include "game/elements/menu_buttons.h"
#include "platform/amf/amf.h"
#include "platform/random.h"
#include "tests/game/controllers/saving/saving_fixture.h"

namespace game {
namespace {

namespace amf = platform::amf;

// A tap on `a` lights the lamp and leads to step 2, where a tap on `b` completes the garden.
void TwoTaps(Yard& y, int step) {
  // Leaves marks to look for later: the count of 5 tells a restored garden from a new one, where
  // it is 0.
  const auto light = [&y] {
    y.lamp->StopAt(3);
    y.count = 5;
    y.GotoNextStepNum();
  };
  if (step == 1) y.OnClick(y.a, light, kOnce, AtFrame(y.lamp, 1));
  if (step == 2) y.OnClick(y.b, [&] { y.CompletedLevel(); });
}

class SaveControllerTest : public SavingTest {
 protected:
  // The change of step writes a slot, so a test may read it without saving first.
  void BeginAtSecondStep() {
    Begin(TwoTaps);
    Tap(yard().a);
  }
};

// The cases share one garden and depend on their order: the second lock needs the first, the end
// of a drag needs its arming, and the last step needs saving switched off before it. Clearing the
// slot after every case makes HasSlot speak for that case alone.
TEST_F(SaveControllerTest, SavesAtItsTriggersAndOnlyThen) {
  const auto close_note = [](PopupReaction on_close) {
    // Copies on_close, which is a parameter of the outer lambda and gone when this one runs.
    return [=](Yard& y) {
      y.OpenPopup("popupNote", {.onClose = on_close});
      y.ClosePopup();
    };
  };
  const struct {
    const char* what;
    std::function<void(Yard&)> happen;
    bool saves;
  } cases[] = {
      {"the start", [](Yard&) {}, false},
      {"a step", [](Yard& y) { y.GotoNextStepNum(); }, true},
      {"the lock", [](Yard& y) { y.LockInteraction(); }, true},
      {"a second lock", [](Yard& y) { y.LockInteraction(); }, false},
      {"the unlock", [](Yard& y) { y.UnlockInteraction(); }, true},
      {"arming a drag", [](Yard& y) { y.OnDragTo(y.item, y.target, {}); }, false},
      {"its end", [](Yard& y) { y.RemoveDrag(y.item); }, true},
      {"a plain popup", close_note({}), false},
      {"a close reaction", close_note([] {}), true},
      {"behind a popup", [](Yard& y) { y.OpenPopup("popupNote").context->SaveGame(); }, false},
      {"but at its closing", [](Yard& y) { y.ClosePopup(); }, true},
      {"switching off", [](Yard& y) { y.SetSaving(false); }, false},
      {"a step while off", [](Yard& y) { y.GotoNextStepNum(); }, false},
  };
  Begin();
  for (const auto& [what, happen, saves] : cases) {
    InYard(happen);
    RunFrames(2);
    EXPECT_EQ(HasSlot(), saves) << what;
    SaveController::ClearLevelSave();
  }
}

TEST_F(SaveControllerTest, WritesTheRecordUnderItsStoredNames) {
  Begin([](Yard& y, int) { y.OnClick(y.a, [&] { y.OnSecondsPassed(3, {}); }); });
  Tap(yard().a);
  Wait(1);
  Do([] { SaveController::SaveCurrentLevel(); });
  const amf::Object& slot = store().GetData("level1").AsObject();
  // Names and order both count here, so a renamed, added or moved key fails the test.
  EXPECT_THAT(slot.entries(),
              testing::ElementsAre(testing::Key("class"), testing::Key("callbacks"),
                                   testing::Key("movieclips"), testing::Key("textBubbles"),
                                   testing::Key("sound"), testing::Key("cinematicBarsPresent")));
  const amf::Object& timer = slot.Get("callbacks").AsList().back().AsObject();
  EXPECT_EQ(timer.Get("type").AsText() + timer.Get("name").AsText(), "onSecondsPassed0#3");
  // Milliseconds: 1 of the timer's 3 seconds has passed.
  EXPECT_NEAR(timer.Get("timerPosition").AsNumber(), 1000, 20);
  EXPECT_EQ(timer.Get("history").AsList().at(0), amf::Value(amf::Array{{"onClick", "a"}}));
}

TEST_F(SaveControllerTest, ACompletedGardenKeepsNoSlotWhateverItDoesDuringTheFade) {
  BeginAtSecondStep();
  ASSERT_TRUE(HasSlot());
  Tap(yard().b);
  Save();
  EXPECT_FALSE(HasSlot());
}

TEST_F(SaveControllerTest, TellsTheSaveThatARestoreAsksForFromOthers) {
  BeginAtSecondStep();
  yard().LockInteraction();
  RunFrames(1);
  // Begins after the lock's own save has had its frame, so the notes hold just the saves that come
  // with the reset and with Save.
  const Subscription listening = SaveController::me->saved.Listen(
      [&](const SaveNotice& notice) { Note(notice.askedByRestore ? "restore" : "play")(); });
  Do([] { LevelController::me->ResetLevel(); });
  RunFrames(1);
  Save();
  EXPECT_EQ(Notes(), "restore play");
}

TEST_F(SaveControllerTest, LeftoversAreReportedOnDesktopsAndTheGardenGoesOn) {
  BeginAtSecondStep();
  LevelSave save = Slot();
  // The way to it leads through the tap that would complete the garden.
  save.callbacks.push_back({.step = 2,
                            .key = {ReactionType::kOnClick, "nowhere"},
                            .history = {{ReactionType::kOnClick, "b"}}});
  store().SetData("level1", ToSlot(save));
  EXPECT_EQ(Resume(), Outcome::kUnresolved);
  EXPECT_TRUE(store().HasSetData("save"));
  EXPECT_THAT(device().files().written(),
              testing::Contains(
                  testing::ContainsRegex("saveGameError_Level1_..-..-.... ..\\...\\...\\.sav$")));
  Wait(1);
  Tap(kOutsidePopups);
  EXPECT_THAT(device().system().openedFolders, testing::ElementsAre(saveFolder()));
  // Unresolved is not failed: step 2 and its tap on b are still there.
  EXPECT_TRUE(yard().WouldTakeTap(yard().b));
}

TEST_F(SaveControllerTest, TheSisterEditionKeepsOnlyDebugSlots) {
  Begin(TwoTaps);
  settings().SPECIAL_BUILD = "Karvel";
  Tap(yard().a);
  EXPECT_FALSE(HasSlot());
  Do([] { SaveController::SaveGame2("3"); });
  // Copies the debug slot to the ordinary one, to show that the reset passes it over and starts at
  // step 1, while LoadGame2 leads to step 2.
  store().SetData("level1", store().GetData("level1_debug3"));
  Do([] { LevelController::me->ResetLevel(); });
  EXPECT_EQ(yard().GetStep(), 1);
  Do([] { SaveController::LoadGame2("3"); });
  EXPECT_EQ(yard().GetStep(), 2);
}

TEST_F(SaveControllerTest, ADamagedSlotGivesAFreshGardenThatCanBeFinished) {
  BeginAtSecondStep();
  // Sound in the sense of undamaged; sound.sound further down is the record's part about sounds.
  const LevelSave sound = Slot();
  const auto changed = [&](const std::function<void(LevelSave&)>& change) {
    LevelSave save = sound;
    change(save);
    return ToSlot(save);
  };
  const auto with_field = [&](const char* name, amf::Value value) {
    return changed([&](LevelSave& save) { save.fields.Set(name, value); });
  };
  // Works on the stored object and not on LevelSave, whose types could not hold such values as a
  // number in place of the list.
  const auto with_key = [&](const char* name, amf::Value value) {
    amf::Object slot = ToSlot(sound).AsObject();
    slot.Set(name, value);
    return slot;
  };
  const auto with_callback = [&](SavedCallbackData callback) {
    return changed([&](LevelSave& save) { save.callbacks.push_back(callback); });
  };
  const ReactionKey timer{ReactionType::kOnSecondsPassed, "0#1"};
  amf::Object music = sound.sound.AsObject().Get("bgMusic").AsObject();
  music.Set("name", "unheard");
  amf::Object unknown_music = sound.sound.AsObject();
  unknown_music.Set("bgMusic", music);

  // 2'147'483'647 is the largest 32-bit signed integer, so one more step of a counter would
  // overflow. Frames count from 1, which makes frame 0 invalid. Step 3 lies beyond the saved step
  // 2.
  const std::pair<const char*, amf::Value> slots[] = {
      {"no record", "text"},
      {"no list", with_key("callbacks", 7)},
      {"no reaction", with_key("callbacks", amf::Array{{"text"}})},
      {"a huge step", with_field("stepNum", 2'000'000'000)},
      {"a negative step", with_field("stepNum", -1)},
      {"a step that the garden lacks", with_field("stepNum", 7)},
      {"a field of the wrong type", with_field("count", "many")},
      {"a count about to overflow", with_field("frame", 2'147'483'647)},
      {"a deaf garden", with_field("listenToEvents", false)},
      {"another garden's", with_field("levelNum", 2)},
      {"a reaction of a later step", with_callback({.step = 3, .key = timer})},
      {"a timer from the future", with_callback({.step = 1, .key = timer, .timerPosition = -1e9})},
      {"an endless history", with_callback({.key = timer, .history = History(50'000, timer)})},
      {"frame 0", changed([](LevelSave& save) { save.movieclips[0].currentFrame = 0; })},
      {"an unknown sound", with_key("sound", unknown_music)},
  };
  for (const auto& [what, slot] : slots) {
    SCOPED_TRACE(what);
    store().SetData("level1", slot);
    EXPECT_EQ(Resume(), Outcome::kFailed);
    EXPECT_FALSE(HasSlot());
    // The slot said 5, so 0 shows that the refused record's field was not carried over.
    EXPECT_EQ(yard().count, 0);
    EXPECT_FALSE(yard().HasClickCallback(yard().b));
    RunFrames(1);
    Tap(yard().a);
    EXPECT_TRUE(yard().WouldTakeTap(yard().b));
  }
}

// Saved before an update of the game that drew the cat shorter and dropped a field. In step 2 the
// garden may also wait for the cat's animation from where it stands.
TEST_F(SaveControllerTest, AfterAnUpdateTheGardenKeepsItsStepAndWhatItStillHas) {
  for (const bool waits : {false, true}) {
    SCOPED_TRACE(waits);
    Begin([waits](Yard& y, int step) {
      if (step == 1) {
        y.OnClick(y.a, [&y] {
          // Frame 35 is there now, but not in the cat of 30 frames that the restore meets, so the
          // cat ends up on frame 1 while step and count are kept.
          y.cat->StopAt(35);
          y.count = 5;
          y.GotoNextStepNum();
        });
      }
      if (step == 2) y.OnClick(y.b, [&y] { y.CompletedLevel(); });
      if (step == 2 && waits) y.OnReachedEndOfAnimation(y.cat, [&y] { ++y.count; });
    });
    Tap(yard().a);
    LevelSave save = Slot();
    save.fields.Set("colour", 1);
    store().SetData("level1", ToSlot(save));
    RedrawYard(30);
    device().system().traces.clear();

    EXPECT_EQ(Resume(), waits ? Outcome::kUnresolved : Outcome::kRestored);
    EXPECT_TRUE(Traced("CLIP cat HAS NO FRAME 35"));
    EXPECT_TRUE(Traced("THE GARDEN HAS NO FIELD colour"));
    EXPECT_EQ(yard().GetStep(), 2);
    EXPECT_EQ(yard().count, 5);
    EXPECT_EQ(yard().cat->currentFrame(), 1);
    Wait(1);
    Tap(kOutsidePopups);
    EXPECT_TRUE(yard().WouldTakeTap(yard().b));
    EXPECT_FALSE(yard().WouldTakeTap(yard().a));
    // Puts a cat long enough for frame 35 back and empties the slot, so that the second round can
    // start from step 1.
    Quit();
    RedrawYard(40);
    Store("level1", amf::Null{});
  }
}

// Bytes of the slot changed at random: whatever still reads as a slot is restored or refused in
// bounded time, and the garden goes on either way.
TEST_F(SaveControllerTest, AThousandSlotsDamagedAtRandomLeaveAGardenThatGoesOn) {
  BeginAtSecondStep();
  const platform::Bytes sound = amf::Encode(store().GetData("level1"));
  // A fixed seed, so that a round named in a failure can be run again with the same bytes.
  platform::Random random(7);
  const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random.Next() * n); };
  int readable = 0;
  for (int round = 0; round < 1000; ++round) {
    platform::Bytes damaged = sound;
    // One to four writes; two may hit the same byte, and one may put back the value it had.
    for (std::size_t flips = 1 + below(4); flips > 0; --flips) {
      damaged[below(damaged.size())] = static_cast<std::uint8_t>(below(256));
    }
    amf::Value slot;
    try {
      slot = amf::Decode(damaged);
    } catch (const std::exception&) {
      continue;
    }
    ++readable;
    SCOPED_TRACE(round);
    store().SetData("level1", slot);
    // ASSERT, not EXPECT: later rounds go on from the garden this one leaves.
    ASSERT_TRUE(Resume().has_value());
    RunFrames(2);
    ASSERT_GE(yard().GetStep(), 1);
    ASSERT_LE(yard().GetStep(), 2);
  }
  // Rounds whose bytes cannot be decoded are skipped and test nothing, so enough of them must get
  // through.
  EXPECT_GT(readable, 100);
}

}  // namespace
}  // namespace game
