/*
 * Opens popups over a garden and follows them until nothing of them is left. It covers their
 * placement, their close button, who may close them and when, the order of close reactions, and
 * the reading tips shown beside texts. Popups, their frames and the tips share the popups layer,
 * so counting its children shows what remains. The waits matter, because opening, closing and
 * fading take time and a press soon after opening is ignored.
 */
#include "game/controllers/graphics_controller.h"
#include "game/elements/menu_buttons.h"
#include "stage/text/text_field.h"
#include "tests/game/scene/yard_fixture.h"

namespace game {
namespace {

class PopupsTest : public YardTest {
 protected:
  // Returns an owning reference, so a test can still examine the popup after it has closed.
  Ref<Popup> Open(PopupOptions options = {}) {
    InYard([&](Yard& y) { y.OpenPopup("popupNote", options); });
    return stage::RefTo(*yard().GetTopPopup());
  }
};

TEST_F(PopupsTest, ZoomsToTheCentreAndShieldsTheGarden) {
  Begin([&](Yard& y, int) {
    y.OnClick(y.b, Note("garden"), kStays);
    const auto arm = [&](Popup& popup) { y.OnClick(popup.Get("knop"), Note("knop"), kStays); };
    y.OpenPopupOnClick(y.a, "popupNote", {.onOpen = arm, .onClose = Note("closed")});
  });
  Tap(yard().a);
  // The popup is still zooming in here, yet it must already keep this tap from the garden.
  Tap(yard().b);
  Wait(1.2);
  Popup& popup = *yard().GetTopPopup();
  EXPECT_EQ(popup.parent()->position(), (Point{442, 272.5}));
  EXPECT_EQ(popup.closeButton->position(), (Point{867, 282.5}));
  Tap(popup.Get("knop"));
  Tap(*popup.closeButton);
  EXPECT_EQ(Notes(), "knop closed");

  // Only a weak reference is kept. The plain reference above must not be used once the popup has
  // gone.
  const auto gone = popup.weak_from_this();
  Wait(0.6);
  EXPECT_TRUE(gone.expired());
  // The two garden hotspots remain, while the one armed inside the popup has been disarmed with
  // it.
  EXPECT_EQ(yard().ArmedHotspots().size(), 2u);
}

TEST_F(PopupsTest, APressClosesOnlyWhatMayBeClosed) {
  Begin();
  const Ref<Popup> lower = Open();
  Wait(0.5);
  Tap(kOutsidePopups);
  EXPECT_EQ(yard().GetTopPopup(), lower.get()) << "too soon";

  const Ref<Popup> upper = Open();
  Wait(1.2);
  const auto survives = [&](Point press) {
    // A popup closed by mistake would leave the lower one on top, which the comparison reveals.
    Tap(press);
    return yard().GetTopPopup() == upper.get();
  };
  EXPECT_TRUE(survives(upper->BoundsOnStage().center()));
  MenuButtons::me->menuOpen = true;
  EXPECT_TRUE(survives(kOutsidePopups));
  MenuButtons::me->menuOpen = false;
  yard().CanClosePopup(false);
  // The close button needs a moment to disappear after closing has been forbidden, but allowing it
  // again works at once.
  Wait(0.3);
  EXPECT_FALSE(upper->closeButton->visible());
  EXPECT_TRUE(survives(kOutsidePopups));
  yard().CanClosePopup(true);
  Tap(kOutsidePopups);
  EXPECT_EQ(yard().GetTopPopup(), lower.get());
}

TEST_F(PopupsTest, CloseReactionsRunAtOnceAndEachOnlyOnce) {
  Begin();
  // Even with five seconds of delay before the popup goes, its close reaction is noted
  // immediately.
  Open({.onClose = Note("opener")})->closeDelay = 5;
  InYard([](Yard& y) { y.ClosePopup(); });
  EXPECT_EQ(Notes(), "opener");

  const Ref<Popup> popup = Open({.onClose = Note("opener")});
  yard().OnClosePopup(*popup, Note("replaced"));
  // Setting a reaction again replaces the one before. The reaction given on opening is kept apart
  // from it and runs second.
  yard().OnClosePopup(*popup, Note("own"));
  InYard([](Yard& y) {
    y.ClosePopup();
    // Closing a popup that is already closing must not repeat its reactions.
    y.ClosePopup();
  });
  EXPECT_EQ(Notes(), "own opener");
}

TEST_F(PopupsTest, TheCloseButtonAvoidsTheGearButton) {
  Begin();
  const auto gear = Make<Clip>("plain");
  // Almost exactly where the close button would otherwise stand, at (867, 282.5).
  gear->SetPosition({867, 282});
  layers().game->AddChild(gear);
  MenuButtons::me->settingsButton = gear;
  const Ref<Popup> popup = Open();
  Wait(1.2);
  // The other side of the popup: 867 is 225 to the right of 642, and 417 is 225 to the left.
  EXPECT_EQ(popup->closeButton->x(), 417);
}

TEST_F(PopupsTest, ThePopupAsWideAsTheScreenKeepsItsCloseButtonOnIt) {
  Begin();
  InYard([](Yard& y) { y.OpenPopup("popupBanner"); });
  Wait(1.2);
  const Rect button = yard().GetTopPopup()->closeButton->BoundsOnStage();
  EXPECT_GE(button.x, 0);
  EXPECT_LE(button.right(), theStage().size().width);
  EXPECT_GE(button.y, 0);
}

TEST_F(PopupsTest, NothingOfThemOutlastsTheSceneNotEvenOnesThatHoldThemselves) {
  Begin();
  const auto open_greedy = [&]() -> Weak<Popup> {
    const Ref<Popup> popup = Open();
    // The popup owns a reaction that owns the popup, and so does the wait below. Neither would
    // ever be freed unless the reactions are dropped on the way out.
    popup->onCloseCallbackUser = [popup, note = Note("closed")] { note(); };
    yard().OnReachedEndOfAnimationLabel(2, *popup, [popup] {});
    return popup;
  };
  const Weak<Popup> lower = open_greedy();
  const Weak<Popup> upper = open_greedy();
  // The top one takes the scene with it, and the scene the other.
  yard().OnClosePopup(*upper.lock(), [] { LevelController::me->RemoveLevel(); });
  InYard([](Yard& y) { y.ClosePopup(); });
  Wait(0.6);
  // One note for two popups: they are both removed, but only one has its close reaction run.
  EXPECT_EQ(Notes(), "closed");
  EXPECT_TRUE(lower.expired() && upper.expired());
  EXPECT_THAT(layers().popups->children(), testing::IsEmpty());
}

TEST_F(PopupsTest, TheReadingTipShowsUntilATextHasBeenRead) {
  Begin([](Yard& y, int) { y.OpenTextPopupOnClick(y.a, "Dear neighbour"); });
  Wait(2.5);
  ASSERT_EQ(layers().popups->children().size(), 1u);
  EXPECT_EQ(layers().popups->children()[0]->alpha(), 1);

  Tap(yard().a);
  Wait(1.2);
  const auto& field = yard().GetTopPopup()->Get<TextField>("textfield");
  EXPECT_EQ(field.text(), "Dear neighbour");
  // The field is centred across the game's width, whatever the length of its text.
  EXPECT_NEAR(field.BoundsIn(yard()).center().x, WIDTH / 2, 1e-6);
  Tap(field);
  Wait(0.6);
  EXPECT_THAT(layers().popups->children(), testing::IsEmpty());
  // A text once read is remembered over a restart, so the tip does not come back.
  Restart();
  EXPECT_THAT(layers().popups->children(), testing::IsEmpty());
}

// With its ancestors.
bool OnDisplay(const DisplayObject& object) {
  // visible() tells only about the object itself, so a hidden parent is found by walking up to the
  // root.
  for (const DisplayObject* at = &object; at; at = at->parent()) {
    if (!at->visible()) return false;
  }
  return true;
}

TEST_F(PopupsTest, AnotherPopupOverAPopupHidesItsCloseButtonAndTheReadingTips) {
  Begin([](Yard& y, int) {
    const auto offer = [&y](Popup& note) {
      y.OpenTextPopupOnClick(note.Get("knop"), "First page");
      // This second text belongs to a garden hotspot, not to the popup, which gives two tips to
      // tell apart.
      y.OpenTextPopupOnClick(y.b, "Second page");
    };
    y.OpenPopupOnClick(y.a, "popupNote", {.onOpen = offer});
  });
  Tap(yard().a);
  Wait(2.5);
  Popup& note = *yard().GetTopPopup();
  // Kept as it is now, because the order of the layer changes when a tip is heeded.
  const auto tips = layers().popups->children();
  ASSERT_EQ(tips.size(), 3u);  // the close-up's frame and a tip for each text

  Tap(note.Get("knop"));
  Wait(0.2);
  EXPECT_FALSE(OnDisplay(*note.closeButton));
  EXPECT_FALSE(tips[2]->visible()) << "the tip of the other text";
  EXPECT_TRUE(tips[1]->visible()) << "the tip that was heeded";
  EXPECT_EQ(layers().popups->children().back(), tips[1]) << "it leaves over the text";

  Wait(0.6);
  Tap(yard().GetTopPopup()->Get("textfield"));
  Wait(1.2);
  // Closing the text uncovers the popup below, which gets its close button back. Both tips are
  // gone, and only the frame is left in the layer.
  EXPECT_EQ(yard().GetTopPopup(), &note);
  EXPECT_TRUE(OnDisplay(*note.closeButton));
  EXPECT_EQ(layers().popups->children().size(), 1u);
}

}  // namespace
}  // namespace game
