#include "stage/text/text_field.h"

#include <gmock/gmock.h>

#include "stage/display/monitor.h"
#include "stage/draw/snapshot.h"
#include "stage/text/even_lines.h"
#include "stage/text/fonts.h"
#include "tests/stage/draw/drawn_stage.h"
#include "tests/support/test_fonts.h"

namespace stage {
namespace {

using support::InstalledFont;
using testing::ElementsAre;

class Text : public DrawnStage {
 protected:
  Text() {
    // The font files are loaded once per process, then registered with the new stage of each test.
    static const FontData kFonts[] = {InstalledFont("latin", "Mali_400Regular.ttf"),
                                      InstalledFont("japanese", "ZenMaruGothic_500Medium.ttf"),
                                      InstalledFont("korean", "Jua_400Regular.ttf")};
    for (const FontData& font : kFonts) stage.fonts().Register(font);
  }

  // In white letters of size 20, wrapped when a width is given.
  Ref<TextField> Field(std::string text, std::optional<double> width = {}, TextFormat format = {}) {
    const auto field = Add<TextField>();
    format.size = 20;
    format.color = kWhite;
    field->SetFormat(format);
    field->SetText(std::move(text));
    field->SetWordWrap(width.has_value());
    // The width is set even without wrapping, so a plain field is 200 wide and centred on x = 100,
    // which the auto-size test relies on.
    field->SetWidth(width.value_or(200));
    return field;
  }

  // The index of the first character of each line after the first.
  static std::vector<int> Breaks(const TextField& field) {
    std::vector<int> breaks;
    // Empty bounds end the loop. A line-ending character has them too, so this works only for text
    // that wraps by itself.
    for (int i = 1; field.CharacterBounds(i) != Rect{}; ++i) {
      if (field.CharacterBounds(i).y > field.CharacterBounds(i - 1).y) breaks.push_back(i);
    }
    return breaks;
  }
};

TEST_F(Text, LinesBreakByTheRulesOfTheirScript) {
  // "the cat " has 8 characters and "naps " has 5, so the next lines begin at 8 and 13. The space
  // stays with the line it ends.
  EXPECT_THAT(Breaks(*Field("the cat naps here", 100)), ElementsAre(8, 13));
  // A word too long for the line is split where it overflows, here after six letters.
  EXPECT_THAT(Breaks(*Field("mmmmmmmm", 100)), ElementsAre(6));
  // Four ideographs fit, but no line may begin with a full stop.
  EXPECT_THAT(Breaks(*Field("ねこがねむる", 90, {.font = "japanese"})), ElementsAre(4));
  EXPECT_THAT(Breaks(*Field("ねこです。はい", 90, {.font = "japanese"})), ElementsAre(3));
  // Nor with a lengthening mark or a small kana.
  EXPECT_THAT(Breaks(*Field("ねこのケーキ", 90, {.font = "japanese"})), ElementsAre(3));
  EXPECT_THAT(Breaks(*Field("ねこのきっぷ", 90, {.font = "japanese"})), ElementsAre(3));
  EXPECT_THAT(Breaks(*Field("小猫在睡，真好", 90, {.font = "japanese", .language = "zh-CN"})),
              ElementsAre(3));
  // Korean breaks at the space, so the second word starts at index 3 and stays whole.
  EXPECT_THAT(Breaks(*Field("작은 고양이가", 90, {.font = "korean"})), ElementsAre(3));
  // Even when nothing fits, a line takes one character, so layout always advances.
  EXPECT_EQ(Field("abc", 1)->lineCount(), 3);
}

TEST_F(Text, EvenLinesTakeTheLeastWidthThatKeepsTheirNumber) {
  const auto field = Field("the cat naps in the sun", 200);
  ASSERT_THAT(Breaks(*field), ElementsAre(20));
  // At first only "sun" is on the second line. The narrower width moves the break from 20 to 13,
  // giving "the cat naps" and "in the sun", still two lines.
  EvenOutLines(*field, 200);
  EXPECT_THAT(Breaks(*field), ElementsAre(13));
  EXPECT_LT(field->width(), 200);
  const auto one_line = Field("the cat", 200);
  EvenOutLines(*one_line, 200);
  EXPECT_EQ(one_line->width(), 200);
}

TEST_F(Text, LinesStandApartByTheGivenMetricsAndTheLeading) {
  const auto field = Field("a\nb\r\nc\rd\n", {}, {.leading = -5});
  // Each of the three kinds of line ending counts once, and the last one opens an empty fifth
  // line.
  EXPECT_EQ(field->lineCount(), 5);
  // Leading applies between lines only: five lines of 25 less four gaps of 5 make 105.
  EXPECT_DOUBLE_EQ(field->textHeight(), 5 * 25 - 4 * 5);
  EXPECT_EQ(field->CharacterBounds(1), Rect{});
  // Both characters of "\r\n" keep an index, so c is number 5. It stands on the third line, two
  // steps of 25 - 5 below the margin.
  EXPECT_DOUBLE_EQ(field->CharacterBounds(5).y, 2 + 2 * 20);
  EXPECT_NEAR(Field("x")->InkBounds().bottom(), 2 + 20, 0.5);
}

TEST_F(Text, AlignmentIgnoresTheSpaceAtWhichALineBroke) {
  const auto first_line = [&](Align align) {
    const auto field = Field("the cat naps here", 104, {.align = align});
    // Characters 0 and 6 are the ends of "the cat". The inner width is 104 - 4 = 100, so the line
    // is centred on 52 and ends at 102; counting the space after it would shift both.
    return field->CharacterBounds(0).Union(field->CharacterBounds(6));
  };
  EXPECT_NEAR(first_line(Align::kLeft).x, 2, 1e-6);
  EXPECT_NEAR(first_line(Align::kCenter).center().x, 52, 1e-6);
  EXPECT_NEAR(first_line(Align::kRight).right(), 102, 1e-6);
  EXPECT_NEAR(first_line(Align::kJustify).width, 100, 1e-6);
  // The last line of a paragraph is not stretched, otherwise the b would end near 102.
  EXPECT_LT(Field("a b", 104, {.align = Align::kJustify})->InkBounds().right(), 50);
}

TEST_F(Text, AutoSizeKeepsItsEdgeAndLeavesItsSizeBehind) {
  const auto field = Field("cat");
  field->SetAutoSize(AutoSize::kCenter);
  field->SetText("a longer cat");
  EXPECT_NEAR(field->BoundsInParent().center().x, 100, 1e-6);
  const double fitted = field->textWidth() + 4;
  EXPECT_NEAR(field->width(), fitted, 1e-6);

  field->SetAutoSize(AutoSize::kNone);
  field->SetWordWrap(true);
  // The width left behind is exactly that of the text, so rounding must not push the last word
  // onto a new line.
  EXPECT_EQ(field->lineCount(), 1);
  field->SetAutoSize(AutoSize::kLeft);
  field->SetText("a longer cat, too");
  // With wrapping on, auto-size keeps the width and changes the height: the longer text takes two
  // lines, 2 * 25 + 4 = 54.
  EXPECT_NEAR(field->width(), fitted, 1e-6);
  EXPECT_DOUBLE_EQ(field->height(), 2 * 25 + 4);
}

TEST_F(Text, InkBoundsAreWhatIsDrawnAndThicknessWidensIt) {
  for (const double thickness : {0, 200}) {
    const auto field = Field("Jumpy Việt", {}, {.thickness = thickness});
    Image image({1000, 200});
    const Matrix zoom = Matrix::Translation({20, 20}) * Matrix::Scaling(5, 5);
    DrawInto(image, *field, zoom);
    const Rect drawn = InkedBounds(image);
    const Rect told = zoom.Map(field->InkBounds());
    // At a zoom of five, 1.5 pixels are 0.3 of a unit in the field.
    EXPECT_NEAR(drawn.x, told.x, 1.5);
    EXPECT_NEAR(drawn.y, told.y, 1.5);
    EXPECT_NEAR(drawn.right(), told.right(), 1.5);
    EXPECT_NEAR(drawn.bottom(), told.bottom(), 1.5);
  }
}

TEST_F(Text, AFilterKeepsWhatOverhangsTheBox) {
  const auto field = Field("a rather long cat");
  // Without wrapping the text runs far past this width, so a filter buffer cut to the box would
  // lose its end. Ink beyond the text's own right edge is the glow.
  field->SetWidth(20);
  field->SetFilters({Glow{}});
  Image image({300, 50});
  DrawInto(image, *field);
  EXPECT_GT(InkedBounds(image).right(), field->InkBounds().right());
}

TEST_F(Text, AMissingCharacterComesFromAnotherRegisteredFont) {
  // The comparison below proves a fallback only if the latin font really lacks the character.
  EXPECT_FALSE(stage.fonts().HasGlyph("latin", U'고'));
  EXPECT_EQ(Field("고", {}, {.font = "latin"})->InkBounds(),
            Field("고", {}, {.font = "korean"})->InkBounds());
}

TEST_F(Text, AnUnknownFontDrawsNothingUntilItIsRegistered) {
  const auto field = Field("cat \xff\xfe", {}, {.font = "late"});
  NextFrame();
  EXPECT_EQ(renderer.uploads, 0);

  static const FontData kLate = InstalledFont("late", "Mali_400Regular.ttf");
  stage.fonts().Register(kLate);
  // Nothing touches the field after the font arrives, so registering it must be enough to cause
  // the repaint.
  NextFrame();
  EXPECT_EQ(renderer.uploads, 1);
  EXPECT_THROW(stage.fonts().Register({.name = "junk", .file = "not a font"}), Error);
}

TEST_F(Text, AZoomRepaintsAFewTimesAndEndsSharp) {
  const auto field = Field("l");
  for (int frame = 0; frame <= 60; ++frame) {
    field->SetScale(1 + frame / 20.0);
    NextFrame();
  }
  // The 61 scales from 1 to 4 may cost six uploads at most, so frames in between reuse an earlier
  // raster.
  EXPECT_LE(renderer.uploads, 6);

  // One more frame at the final scale lets the sharp raster appear. Row 50 crosses the stem of the
  // l, which must be solid white with few blended pixels at its edges.
  const Image image = NextFrame();
  int white = 0, grey = 0;
  for (int x = 0; x < kWindow.width; ++x) {
    const Color color = image.At(x, 50) & kWhite;
    white += color == kWhite;
    grey += color != kWhite && color != kBlack;
  }
  EXPECT_GE(white, 3);
  EXPECT_LE(grey, 3);
}

TEST_F(Text, OfAVeryTallFieldOnlyWhatIsInViewIsPainted) {
  std::string credits;
  for (int line = 0; line < 3000; ++line) credits += "Thanks!\n";
  const auto field = Field(credits);
  // The field is 75,000 units high and is moved up by 2900 lines, so the window shows a part near
  // its end.
  field->SetY(-2900 * 25);
  const Image image = NextFrame();
  EXPECT_GT(std::ranges::count(image.pixels, 0xFFFFFFFF), 0);
  EXPECT_LE(renderer.uploadedPixels, 2u * 512 * 512);
}

TEST_F(Text, ATextThatGrowsByItsEndLooksAsIfSetWholeAndRepaintsOnlyWhereItGrew) {
  // Wider than a tile of its rasters, of which the window shows the end of the first.
  const std::string whole = "the cat naps by the warm wall, then wakes and walks home at noon";
  const TextFormat thick{.thickness = 200};
  const auto grown = Field("", {}, thick);
  grown->SetX(-300);
  std::vector<Image> frames;
  int uploads_at_the_end = 0;
  for (std::size_t end = 1; end <= whole.size(); ++end) {
    // Counting starts before the last nine characters, "e at noon", are added. Two of them are
    // spaces, so eight uploads leave room for one extra but not for two per letter.
    if (end == whole.size() - 8) uploads_at_the_end = renderer.uploads;
    grown->SetText(whole.substr(0, end));
    frames.push_back(NextFrame());
  }
  EXPECT_LE(renderer.uploads - uploads_at_the_end, 8) << "a tile for each letter, not two";

  for (std::size_t end = 1; end <= whole.size(); ++end) {
    // The earlier field has to go, or its ink would hide a difference. Each prefix, set afresh,
    // must then match its grown frame pixel for pixel.
    stage.root().RemoveChildren();
    Field(whole.substr(0, end), {}, thick)->SetX(-300);
    EXPECT_TRUE(NextFrame().pixels == frames[end - 1].pixels) << whole.substr(0, end);
  }
}

TEST_F(Text, TheMonitorShowsTheFrameRate) {
  const auto monitor = Add<Monitor>();
  // At sixty frames a second, 65 frames last just over one second. The memory figure varies, so
  // only its form is matched.
  for (int frame = 0; frame < 65; ++frame) stage.RunFrame();
  EXPECT_THAT(dynamic_cast<TextField&>(*monitor->children().back()).text(),
              testing::MatchesRegex("6[01] fps +[0-9]+ MB"));
}

}  // namespace
}  // namespace stage
