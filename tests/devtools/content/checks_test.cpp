/*
 * Runs the content checks on small made-up sources and compares what they report. The tests write
 * packages into the fixture's workshop, and the checks gather their findings in `problems`.
 * Reported then turns these into lines, which ElementsAre compares in number and order, so a
 * finding too many fails as well as one too few.
 */
#include "devtools/content/check/checks.h"

#include "devtools/content/text/translations.h"
#include "tests/devtools/content/content_fixture.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChecksTest : public ContentFixture {
 protected:
  // Reads the findings from the message of the error that ThrowIfAny throws, one to a line.
  // Without findings the message is empty and so is the list.
  std::vector<std::string> Reported() {
    std::istringstream text(ErrorOf([&] { problems.ThrowIfAny(); }));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  // 22 lines.
  static std::string Entry(const std::string& key, const std::string& english) {
    std::string entry = key + ":\n";
    for (const Language& language : Languages()) {
      entry += "  " + std::string(language.code) + ": " + (language.code == "en" ? english : "no") +
               "\n";
    }
    return entry;
  }

  // The entries are keyed by language, so languages that share a font name do not clash. They use
  // one Latin file, which is why a Chinese character in an English text counts as missing.
  void WriteFonts() {
    std::string fonts;
    for (const Language& language : Languages()) {
      fonts += std::string(language.code) + ": {name: \"" + std::string(language.font) +
               "\", file: Mali_400Regular.ttf, ascent: 1, descent: 0}\n";
    }
    Write("garden/fonts.yaml", fonts);
  }

  Problems problems;
};

TEST_F(ChecksTest, ClipClassesMustFitTheirSymbols) {
  using namespace stage;
  // The entry of `twig` must stay exactly three lines below this one, since the last expectation
  // looks for line + 3. Put nothing in between.
  const int line = __LINE__;
  const std::vector<ClipClass> classes = {
      {"branch", {{5, PlayFrom("shake")}, {6, Stop()}, {1, StopAt("fall")}, {2, StopAt(9)}}},
      {"twig", {{1, Stop()}}}};
  CheckClipClasses(classes, "garden", Bake("branch: {frames: 5, labels: {shake: 2}}"), problems);
  EXPECT_THAT(Reported(),
              ElementsAre(HasSubstr("has no frame 6"), HasSubstr("no `fall`"), HasSubstr("no `9`"),
                          HasSubstr("checks_test.cpp:" + std::to_string(line + 3) +
                                    ": garden has no symbol `twig`")));
}

TEST_F(ChecksTest, SoundsMustBeUniqueAndLoadedWhereTheyAreUsed) {
  for (const char* sound : {"main/click.csd", "yard.Level1/sounds/bark.csd", "yard.Level1/tune.abc",
                            "yard.Level10/tune.say"}) {
    Write(sound, "");
  }
  WriteFile(folder / "code/yard/level1/dog.cpp", R"(F("bark"_sound, "click"_sound); // "x"_sound)");
  WriteFile(folder / "code/yard/level10/cat.cpp",
            "\n"
            R"(F("bark"_sound, "purr"_sound);)");
  CheckSounds(folder / "code", workshop.root, problems);
  EXPECT_THAT(Reported(), ElementsAre(HasSubstr("tune.say: yard.Level1 already has this sound"),
                                      HasSubstr("cat.cpp:2: the sound `bark` is in yard.Level1"),
                                      HasSubstr("cat.cpp:2: there is no sound `purr`")));
}

TEST_F(ChecksTest, TextsBecomeOneDocument) {
  WriteFonts();
  Write("garden/texts.yaml", Entry("Fence", "Cats & <dogs>"));
  Write("main/menu/texts.yaml", Entry("Skip", "Skip"));
  EXPECT_THAT(BakeTranslations(workshop),
              testing::AllOf(testing::StartsWith("<?xml"), HasSubstr("<TRANSLATION name=\"Skip\">"),
                             HasSubstr("<English>Cats &amp; &lt;dogs&gt;</English>"),
                             HasSubstr("<TradChinese>no</TradChinese>")));
}

TEST_F(ChecksTest, TextsMustBeUniqueCompleteAndInTheirFonts) {
  WriteFonts();
  Write("garden/texts.yaml", Entry("A", "猫") + "B: {en: Hello}\n");
  Write("main/texts.yaml", Entry("A", "Cat"));
  problems.Try([&] { BakeTranslations(workshop); });
  EXPECT_THAT(Reported(),
              ElementsAre(HasSubstr("main/texts.yaml:1: `A` is already given"),
                          HasSubstr("texts.yaml:2: the font of `en` lacks the character U+732B"),
                          HasSubstr("texts.yaml:23: `B` lacks a text in fr, de")));
}

}  // namespace
}  // namespace content
