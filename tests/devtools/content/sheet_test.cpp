/*
 * Draws contact sheets of symbols from command-line words and checks the colour in their middle,
 * then tests the choice of frames by itself. Middle runs the whole path: it parses the words,
 * bakes the subject from the sources and draws the sheet. Errors in the sources end up in
 * `problems`, which outlives the calls, so the order of the expectations counts.
 */
#include "devtools/content/sheet/sheet.h"

#include "tests/devtools/content/content_fixture.h"

// Captions are set in a system font, and fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace content {
namespace {

using testing::ElementsAre;

class SheetTest : public ContentFixture {
 protected:
  // The middle pixel of a sheet of the origin.
  std::uint32_t Middle(std::vector<std::string> words) {
    words.insert(words.begin(), "garden");
    words.insert(words.end(), {"--view", "-20,-20,40,40"});
    const SheetRequest request = SheetRequest::Parse(words);
    const Sources sources(workshop.root, "garden");
    const stage::Image sheet =
        DrawSheet(BakeSubject(request, sources, workshop.cache, problems), request);
    // The view is square, so half the width also serves as the way down to its middle. The mask
    // drops alpha and small deviations: 0xFFF80300 becomes 0xF00000.
    return sheet.At(sheet.size.width / 2, sheet.size.width / 2) & 0xF0F0F0;
  }

  Problems problems;
};

TEST_F(SheetTest, PlaysWhatIsInsideTheSubjectWhateverIsBrokenElsewhere) {
  constexpr std::uint32_t kRed = 0xF00000, kBlue = 0x0000F0;
  Write("garden/broken.yaml", "]");
  Write("garden/symbols.yaml", R"(
lamp: {frames: 4, stops: [3], layers: [{1: {show: art#red}, 3: {show: art#blue}, 4: {show: none}}]}
post: {frames: 9, stops: [1], layers: [{name: lamp, show: lamp}]}
street: {frames: 5, layers: [{show: ghost}, {5: {name: post, show: post}}]})");
  // The lamp runs along with the post, so it is still red at frame 2, and by frame 8 it has
  // stopped at its own frame 3, which is blue. Neither the unreadable file nor the street is
  // needed for this, so nothing may be reported.
  EXPECT_EQ(Middle({"post", "--frames", "2"}), kRed);
  EXPECT_EQ(Middle({"post", "--frames", "8"}), kBlue);
  EXPECT_EQ(ErrorOf([&] { problems.ThrowIfAny(); }), "");

  // Now the street is part of the job and its missing symbol is reported, yet the sheet is drawn
  // all the same.
  EXPECT_EQ(Middle({"post", "--frames", "8", "--in", "street", "--set", "post.lamp=1"}), kRed);
  EXPECT_THAT(ErrorOf([&] { problems.ThrowIfAny(); }), testing::HasSubstr("no symbol `ghost`"));
}

TEST(SheetRowsTest, SpreadsFramesOverEachLabel) {
  const stage::ClipSymbol clip{.frames = 30, .labels = {{"a", 3}, {"b", 10}}};
  const auto rows = [&](const std::string& option, const std::string& value) {
    return PickRows(SheetRequest::Parse({"p", "s", "--count", "3", option, value}), clip);
  };
  // `--out` chooses no frames and so shows the default: a row for what precedes the first label
  // and one for each label up to the next. Frames 1 and 2 are too few for three pictures.
  EXPECT_THAT(rows("--out", "x"), ElementsAre(Row{1, 2}, Row{3, 6, 9}, Row{10, 20, 30}));
  EXPECT_THAT(rows("--label", "a"), ElementsAre(Row{3, 6, 9}));
  EXPECT_THAT(rows("--frames", "7,2,11-15"), ElementsAre(Row{7, 2}, Row{11, 13, 15}));
  EXPECT_THROW(rows("--frames", "31"), stage::Error);
  EXPECT_THROW(rows("--label", "c"), stage::Error);
}

}  // namespace
}  // namespace content
