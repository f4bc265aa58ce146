/*
 * Runs the functions that garden scenes call, such as secrets, prompts, messages, the tutorial,
 * snow and glows, in the yard garden. A test mostly sets up the yard in Begin, acts through taps
 * or bus events, and waits for the animations to pass. Callbacks leave notes, and the tests
 * compare these to see which of them ran and how often.
 */
#include "game/controllers/graphics_controller.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/textbox_button.h"
#include "stage/text/text_field.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {
namespace {

class SecretTest : public YardTest {
 protected:
  // The wait lets the popup open and the music dip. The result is a plain reference, so use it
  // before the popup is put away.
  Popup& Find() {
    Begin([&](Yard& y, int) {
      y.SetMusicVolume(0.8);
      y.OpenSecretOnClick(y.a, "popupNote", Note("put away"));
    });
    Tap(yard().a);
    Wait(1.2);
    return *yard().GetTopPopup();
  }
};

// The music is silent while the chime has its turn and is back at 0.8 within five more seconds.
// Once found, the hotspot has no click callback left.
TEST_F(SecretTest, IsStoredChimedAndOfferedOnlyOnce) {
  Popup& popup = Find();
  EXPECT_TRUE(store().GetFlag("secret_0"));
  EXPECT_EQ(popup.parent()->y(), 272.5 - 50);
  EXPECT_EQ(static_cast<TextField&>(*popup.children().back()).text(), "misc_secret");
  EXPECT_EQ(SoundController::me->GetMusicVolume(), 0);
  Wait(5);
  EXPECT_DOUBLE_EQ(SoundController::me->GetMusicVolume(), 0.8);
  Tap(kOutsidePopups);
  EXPECT_EQ(Notes(), "put away");
  EXPECT_FALSE(yard().HasClickCallback(yard().a));
}

TEST_F(SecretTest, TheLastOneLeadsToThePrize) {
  buildSettings.addresses.base.prizeForm = "https://example.org/prize";
  // Stores secrets 1 to 8. Find then adds secret_0, which makes nine, and the popup's last child
  // is now the button to the prize.
  for (int i = 1; i < 9; ++i) Store("secret_" + std::to_string(i), true);
  Tap(*static_cast<TextboxButton&>(*Find().children().back()).inner);
  EXPECT_THAT(device().system().openedAddresses, testing::ElementsAre("https://example.org/prize"));
}

TEST_F(SecretTest, ASaveWhileTheMusicDipsKeepsTheVolumeToReturnTo) {
  Find();
  // Comes while the music is still at 0. Had the save taken the volume of that moment, the yard
  // would come back silent.
  Tap(kOutsidePopups);
  Restart();
  EXPECT_FALSE(yard().HasClickCallback(yard().a));
  EXPECT_DOUBLE_EQ(SoundController::me->GetMusicVolume(), 0.8);
}

class PromptTest : public YardTest {
 protected:
  Ref<Popup> Ask() {
    Tap(yard().knob);
    Wait(1.2);
    return stage::RefTo(*yard().GetTopPopup());
  }
};

TEST_F(PromptTest, OnlyTheYesButtonIsAYes) {
  Begin([&](Yard& y, int) { y.OpenPromptOnClick(y.knob, Note("yes")); });
  // An empty name stands for a tap outside the popup, which has to count as a no.
  for (const auto& [button, answer] : {std::pair{"butYes", "yes"}, {"butNo", ""}, {"", ""}}) {
    // Holding a Ref keeps the prompt alive after it closes, so that it can still be asked whether
    // it is on stage.
    const Ref<Popup> prompt = Ask();
    Tap(*button ? prompt->Get(button).BoundsOnStage().center() : kOutsidePopups);
    Wait(0.7);
    EXPECT_EQ(Notes(), answer) << button;
    EXPECT_FALSE(prompt->onStage() || prompt->shade->onStage());
    EXPECT_EQ(yard().scaleOffsetButton, yard().scaleOffsetButtonDef);
  }
}

TEST_F(PromptTest, MayStayAfterAYesUntilItsOwnerTakesItAway) {
  Begin([&](Yard& y, int) { y.OpenPromptOnClick(y.knob, Note("yes"), {.closeOnYes = false}); });
  const Ref<Popup> prompt = Ask();
  Tap(prompt->Get("butYes"));
  Wait(2);
  // After the yes the prompt no longer counts as open, yet it stays on stage. The second tap on
  // yes must do nothing: the notes hold a single "yes" and no click sound plays.
  EXPECT_FALSE(yard().IsPopupOpen());
  EXPECT_TRUE(prompt->onStage() && prompt->GetClip("butNo").visible());
  Tap(prompt->Get("butYes"));
  InYard([&](Yard& y) { y.ClosePopup(Closing::kInstant, prompt.get()); });
  EXPECT_EQ(Notes(), "yes");
  EXPECT_FALSE(prompt->onStage() || SoundController::me->IsPlaying({"ClickOffWav"}));
}

using GameLayerTest = YardTest;

TEST_F(GameLayerTest, AMessageClosesAtAnyPress) {
  Begin();
  Do([&] { CustomFunctions::showMessage("Mind the pond", Note("read")); });
  Wait(1.2);
  const auto& box = static_cast<Textbox&>(*yard().GetTopPopup()->children().back());
  EXPECT_EQ(box.textField->text(), "Mind the pond");
  Tap(box);
  EXPECT_EQ(Notes(), "read");
}

TEST_F(GameLayerTest, TheTutorialLeavesAtTheFirstZoom) {
  Begin([](Yard& y, int) { y.ShowTutorialScreen(); });
  // A weak reference, so that expired() proves the tutorial is destroyed and not merely hidden.
  const Weak<DisplayObject> tutorial = yard().children().back();
  Wait(2);
  EXPECT_EQ(tutorial.lock()->alpha(), 1);
  bus().zoomed.Execute(1.1);
  Wait(1.1);
  EXPECT_TRUE(tutorial.expired());
}

TEST_F(GameLayerTest, SnowFallsStartsOverAndStops) {
  Begin([](Yard& y, int) { y.startSneeuw(2); });
  // Read again after stopSneeuw, so the clip itself has to outlive the stop and lose just its
  // flakes.
  const auto& snow = static_cast<Clip&>(*yard().children().back());
  Wait(2);
  EXPECT_GT(snow.children()[0]->y(), 200);
  EXPECT_LT(snow.children()[1]->y(), 0) << "sets off later";
  // The first flake was below 200, so a negative y means that it has started over above the top.
  WaitUntil([&] { return snow.children()[0]->y() < 0; });
  yard().stopSneeuw();
  EXPECT_THAT(snow.children(), testing::IsEmpty());
}

TEST_F(GameLayerTest, GlowsFollowTheirHotspotsWhenTheBuildHasThem) {
  // Set before Begin, where the hotspot gets its click and its glow.
  buildSettings.SHINES_ENABLED = true;
  Begin([](Yard& y, int) { y.OnClick(y.a, {}); });
  ASSERT_EQ(layers().effects->children().size(), 1u);
  const auto& shine = static_cast<Clip&>(*layers().effects->children()[0]);
  EXPECT_EQ(shine.position(), yard().a->position());
  WaitUntil([&] { return shine.children()[0]->alpha() > 0.5; });
  Tap(yard().a);
  EXPECT_THAT(layers().effects->children(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
