/*
 * Checks how speech bubbles, plain textboxes and text buttons are laid out, kept on screen, timed
 * and removed. Most tests run on small symbols with simple measurements, built by AddSymbols(), so
 * that positions can be stated exactly; the last one uses the shipped art. A bubble consists of a
 * tail, whose current frame holds a marker, and a textbox placed against that marker. The fixture
 * prepares its packages before StartInGarden(), and Say() then puts the one phrase "hi" on the
 * scene.
 */
#include <gmock/gmock.h>

#include "game/custom_functions.h"
#include "game/elements/text_bubble.h"
#include "game/elements/textbox_button.h"
#include "game/tools/language_class.h"
#include "stage/text/text_field.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The Dutch phrase is many times longer than the English one, so changing language forces a bubble
// to wrap and grow.
constexpr char kTable[] = R"(<language><TRANSLATION name="hi"><English>Hi</English>
  <Dutch>Een heel goede middag samen, en wat een heerlijk weertje is het vandaag toch weer</Dutch>
</TRANSLATION></language>)";

// The values are frame numbers of the "tail" clip built in AddSymbols() and are passed as
// tailFrame, so both must change together.
enum Tail { kAbove = 1, kBeside, kGrowing };

class Garden : public CustomFunctions {};

class Speech : public support::GameFixture {
 protected:
  Speech() {
    packages["main"].Document("translationsXML", kTable);
    support::PackageBuilder& art = AddGarden<Garden>(1);
    art.Clip("closeUp", {.children = {{art.Box({0, 0, 600, 400})}}});
    art.Clip("PopupCloseButton", {.children = {{art.Box({0, 0, 40, 40})}}});
    AddSymbols(packages["main"]);
  }

  // Each of the three tail frames carries its own "textboxPointer". It sits at (20, -36) on frames
  // 1 and 3 and at (20, -35) on frame 2, and the tests repeat these numbers.
  static void AddSymbols(support::PackageBuilder& art) {
    const int marker = art.Button({0, 0, 1, 1});
    const auto marker_on = [&](int frame, stage::Transform at) {
      return support::Shown{marker, "textboxPointer", at, frame, frame, {}, frame > 1};
    };
    // A clip of 20 frames with a cue on its last, placed only on the kGrowing frame. It gives that
    // tail an animation the textbox has to wait for.
    const int growth = art.Clip("growth", {.frames = 20, .cues = {{20}}});
    const int tail = art.Clip("tail", {.frames = 3,
                                       .children = {{art.Box({3, -34, 10, 30})},
                                                    marker_on(kAbove, {20, -36}),
                                                    marker_on(kBeside, {20, -35}),
                                                    marker_on(kGrowing, {20, -36}),
                                                    {.symbol = growth, .first = kGrowing}}});
    art.Clip("TextBubbleMC", {.children = {{tail, "tail"}}});

    // Five frames, because the round button asks for background frame 5.
    const int background = art.Clip("bg", {.frames = 5, .children = {{art.Box({0, 0, 100, 50})}}});
    const int field = art.Text({.box = {100, 50}, .format = {.size = 20}, .wordWrap = true});
    art.Clip("TextboxMC", {.children = {{background, "textBoxBg"}, {field, "textField"}}});
  }

  Ref<TextBubble> Say(Point at, const BubbleOptions& options = {}) {
    return scene().CreateTextBubble(at, "hi", options);
  }
  static void SpeakDutch() {
    LanguageClass::me->changeLanguageByShort("nl");
    bus().ChangedLanguage.Execute("nl");
  }
};

TEST_F(Speech, TheBoxTouchesTheMarkerAlsoInAnotherLanguage) {
  StartInGarden(1);
  const auto above = Say({600, 400});
  const auto beside = Say({600, 400}, {.tailFrame = kBeside});
  // Must be read before the switch to Dutch, which resizes the same textbox.
  const double english_height = above->textbox->height();
  SpeakDutch();
  EXPECT_GT(above->textbox->height(), english_height + 20);
  // With the first tail the box stands on the marker, its bottom edge at the marker's y. With the
  // second its left edge is at the marker's x.
  EXPECT_NEAR(above->textbox->BoundsInParent().bottom(), -36, 1e-6);
  EXPECT_NEAR(above->textbox->x(), 20, 1e-6);
  EXPECT_NEAR(beside->textbox->BoundsInParent().x, 20, 1e-6);
  EXPECT_NEAR(beside->textbox->y(), -35, 1e-6);
}

// How wide each line is, from its first character to its last.
std::vector<double> LineWidths(const TextField& field) {
  std::vector<Rect> lines;
  // Empty bounds mean that the index has passed the last character, which ends the loop.
  for (int i = 0; field.CharacterBounds(i) != Rect{}; ++i) {
    const Rect character = field.CharacterBounds(i);
    // A character lower than the current line's top opens a new line, and its rectangle becomes
    // the start of that line's measure.
    if (lines.empty() || character.y > lines.back().y) {
      lines.push_back(character);
    } else if (character.width > 0 && field.text()[i] != ' ') {
      // Stretches the line to this character's right edge: a line starting at 10 with a letter
      // ending at 90 is 80 wide. Spaces are left out, so one at a wrap adds nothing. Comparing
      // text()[i] works because these phrases use one byte per letter.
      lines.back().width = character.right() - lines.back().x;
    }
  }
  std::vector<double> widths;
  for (const Rect& line : lines) widths.push_back(line.width);
  return widths;
}

TEST_F(Speech, NoLastLineHoldsAWordAloneInAnyLanguage) {
  StartInGarden(1);
  const auto bubble = Say({600, 400});
  SpeakDutch();
  // At the bubble's full width the last line would hold a word or two.
  const auto full = scene().CreateTextbox("hi", {.widthLimit = 380});
  // Proves that the phrase really wraps badly at full width. Without this the checks below could
  // pass with no balancing at all.
  ASSERT_THAT(LineWidths(*full->textField), testing::Contains(testing::Lt(150)));

  const std::vector<double> widths = LineWidths(*bubble->textbox->textField);
  // The lines must be evened out by narrowing the text, not by adding a line.
  EXPECT_EQ(std::ssize(widths), full->textField->lineCount());
  // If the longest line is 300 wide, the shortest must be wider than 180.
  EXPECT_GT(std::ranges::min(widths), 0.6 * std::ranges::max(widths));
}

TEST_F(Speech, ExtraMovesTailAndBoxTogetherHoweverOftenItIsAskedFor) {
  StartInGarden(1);
  const auto bubble = Say({600, 400});
  // 30 across and 40 up make a distance of 50. The second call must leave that as it is, where
  // adding up would give 60 and 80.
  bubble->Extra(50);
  bubble->Extra(50);
  EXPECT_NEAR(bubble->tail->x(), 30, 1e-6);
  EXPECT_NEAR(bubble->textbox->BoundsInParent().bottom(), -36 - 40, 1e-6);
  // New text lays the box out again, and the offset has to survive that.
  SpeakDutch();
  EXPECT_NEAR(bubble->textbox->BoundsInParent().bottom(), -36 - 40, 1e-6);
}

TEST_F(Speech, ABubbleKeepsClearOfTheSidesAndNeverMovesUpOrDown) {
  StartInGarden(1);
  SpeakDutch();
  // At y = 5 the box ends at 5 - 36 = -31, above the top of the screen, yet only x may be
  // corrected.
  const auto right = Say({1275, 5});
  const auto left = Say({0, 400});
  const auto free = Say({1275, 400}, {.stayInBounds = false});
  Wait(0.5);
  // The right limit is 1284 - 12 = 1272, so a bubble asked for at 1275 has to move left, as does
  // its overhanging box.
  EXPECT_NEAR(right->BoundsInParent().right(), 1284 - 12, 1e-6);
  EXPECT_EQ(right->y(), 5);
  EXPECT_NEAR(left->BoundsInParent().x, 12, 1e-6);
  EXPECT_EQ(free->x(), 1275);
}

TEST_F(Speech, TheBoxWaitsForATailThatGrows) {
  StartInGarden(1);
  const auto waiting = Say({600, 400}, {.tailFrame = kGrowing});
  const auto hurried = Say({600, 400}, {.tailFrame = kGrowing});
  hurried->FinishTailAnimation();
  // Ten frames are fewer than the twenty of "growth", so the untouched bubble still hides its box
  // while the hurried one is already fading in.
  RunFrames(10);
  EXPECT_EQ(waiting->textbox->alpha(), 0);
  EXPECT_GT(hurried->textbox->alpha(), 0);
  Wait(2);
  EXPECT_EQ(waiting->textbox->alpha(), 1);
  EXPECT_NEAR(waiting->textbox->BoundsInParent().bottom(), -36, 1e-6);
}

TEST_F(Speech, BubblesGoByTheirLifetimeOrByTheScriptAndOnlyOnce) {
  StartInGarden(1);
  const auto lasting = Say({100, 400});
  const auto brief = Say({300, 400}, {.secondsToExist = 1});
  const auto cut_short = Say({500, 400}, {.secondsToExist = 1});
  // The newest bubble leaves the list at once but stays on stage while it fades.
  scene().RemoveLastTextBox();
  EXPECT_THAT(scene().GetTextBubbles(), ElementsAre(lasting, brief));
  EXPECT_TRUE(cut_short->onStage()) << "it fades first";
  Wait(0.5);
  EXPECT_FALSE(cut_short->onStage());
  // Now "brief" is the last in the list and goes half a second before its time. When both
  // lifetimes then run out, neither may take "lasting" along.
  scene().RemoveLastTextBox();
  Wait(1);
  EXPECT_THAT(scene().GetTextBubbles(), ElementsAre(lasting));

  // With this set, removal skips the fade, so the bubble is off the stage without any waiting.
  settings().loadingGame = true;
  scene().RemoveTextBubble(scene().GetTextBubbles().front());
  EXPECT_FALSE(lasting->onStage());
  EXPECT_THAT(scene().GetTextBubbles(), IsEmpty());
  EXPECT_EQ(scene().GetLastTimer(), nullptr) << "its keep-alive timer went with it";
  // The test still holds the removed bubble, whose text must no longer follow the language.
  SpeakDutch();
  EXPECT_EQ(lasting->textbox->textField->text(), "Hi");
}

TEST_F(Speech, ABubbleLandsUnconvertedInTheTopPopupAndConvertedInAnyOtherParent) {
  StartInGarden(1);
  const auto shelf = Make<Container>();
  shelf->SetPosition({200, 100});
  scene().AddChild(shelf);
  const Point on_shelf = Say({600, 400}, {.parent = shelf.get()})->position();
  // The shelf stands at (200, 100), so (600, 400) in the scene becomes (400, 300) inside it.
  EXPECT_NEAR((on_shelf - Point{400, 300}).Length(), 0, 1e-6);

  Popup& popup = scene().OpenPopup("closeUp");
  Wait(1);
  const auto bubble = Say({300, 200});
  EXPECT_EQ(bubble->parent(), &popup);
  // In the top popup the given point is already taken as the popup's own, so nothing is
  // subtracted.
  EXPECT_EQ(bubble->position(), (Point{300, 200}));
}

TEST_F(Speech, ButtonsAreOneLineHighAndLargerOnTouchDevices) {
  StartInGarden(1);
  // One label has letters reaching above and below the line, the other has none. Equal heights
  // show that the line sets the height, not the letters.
  const auto tall_letters = scene().CreateTextBoxButton("Tally", {.textSize = 8});
  const auto small_letters = scene().CreateTextBoxButton("nor", {.textSize = 8});
  const auto round = scene().CreateTextBoxButton("Play on", {.backgroundFrame = 5});
  EXPECT_EQ(tall_letters->inner->textField->format().size, 2 * 11);
  EXPECT_NEAR(tall_letters->height(), small_letters->height(), 1e-6);
  EXPECT_NEAR(round->height(), round->width(), 1e-6);
  EXPECT_NEAR(round->LocalBounds().center().Length(), 0, 1e-6);

  // Changed after the garden began, so the size has to be worked out as each button is made: 8
  // becomes 22 without this setting and 26 with it.
  settings().MOBILE = true;
  EXPECT_EQ(scene().CreateTextBoxButton("hi", {.textSize = 8})->inner->textField->format().size,
            2 * 13);
}

TEST_F(Speech, EachShippedTailPutsTheBoxWhereTheScriptsExpectIt) {
  UseShippedInterface();
  StartInGarden(1);
  // One entry for each tail frame from 1 to 9, giving the side on which the box lies. As y grows
  // downwards, {1, -1} means right and above.
  const Point kDirections[] = {{1, -1}, {-1, -1}, {0, -1}, {1, 0}, {-1, 0},
                               {1, 1},  {-1, -1}, {-1, 1}, {1, -1}};
  // Reduces an offset to its sign and treats anything within 30 as centred: 45 gives 1, -10 gives
  // 0, -80 gives -1.
  const auto direction = [](double offset) { return (offset > 30) - (offset < -30); };
  int frame = 0;
  for (const Point expected : kDirections) {
    const auto bubble = Say({600, 400}, {.tailFrame = ++frame});
    EXPECT_EQ(direction(bubble->textbox->x()), expected.x) << frame;
    EXPECT_EQ(direction(bubble->textbox->y()), expected.y) << frame;
    const Rect drawn_tail = bubble->tail->children().front()->BoundsInParent();
    // The marker must lie within the bounds of the drawn tail, or box and tail would look
    // detached.
    EXPECT_TRUE(drawn_tail.Contains(bubble->textboxPointer->position())) << frame;
  }
}

}  // namespace
}  // namespace game
