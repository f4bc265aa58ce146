/*
 * Loads packages into a stage's library, from a file or directly, and checks what can be looked up
 * before, after and once they are unloaded. A file load is queued for the workers and its outcome
 * arrives in a later frame, so tests run a frame before they look at the log. An empty log entry
 * stands for success, any other text is the failure message.
 */
#include "stage/package/package_file.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/sample_package.h"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LibraryTest : public StageFixture {
 protected:
  void WriteFile() { device.files().Write(path, WritePackage(support::SamplePackage())); }
  void LoadFile(Library& into) {
    into.Load("sample", path, [this](const auto& failure) { log.push_back(failure.value_or("")); });
  }

  Library& library = stage.library();
  const std::string path = device.files().PathOf(platform::Folder::kDocuments) + "/sample.pack";
};

TEST_F(LibraryTest, LoadsOnceInTheBackgroundAndTellsAllWhoAsked) {
  WriteFile();
  LoadFile(library);
  LoadFile(library);
  // The second request joins the load under way instead of queuing another, yet both callers are
  // told.
  EXPECT_EQ(device.workers().pending(), 1u);
  EXPECT_FALSE(library.HasSymbol("garden"));

  stage.RunFrame();
  EXPECT_EQ(log, (Log{"", ""}));
  EXPECT_EQ(Show("garden")->totalFrames(), 3);
  EXPECT_EQ(library.GetSound("purr")->seconds, 1.5);
  EXPECT_EQ(library.GetFont("Hand").name, "hand");
  EXPECT_EQ(library.GetDocument("notes"), "<notes/>");
  EXPECT_THAT([this] { library.GetSound("bark"); }, FailsWith("\"bark\""));
}

TEST_F(LibraryTest, NamesAMissingOrDamagedFileAndCanTryAgain) {
  LoadFile(library);
  stage.RunFrame();
  device.files().Write(path, "rubbish");
  LoadFile(library);
  stage.RunFrame();
  EXPECT_FALSE(library.IsLoaded("sample"));

  WriteFile();
  LoadFile(library);
  stage.RunFrame();
  // Neither failure is remembered: the same name and path load once the file is good.
  EXPECT_THAT(log, ElementsAre(HasSubstr(path), HasSubstr(path), ""));
}

TEST_F(LibraryTest, ALoadMayOutliveItsStage) {
  WriteFile();
  // The temporary stage is gone at the end of this statement with its load still queued. The
  // fixture's stage shares the device and runs the frame, and the callback must not be called.
  LoadFile(std::make_unique<Stage>(device)->library());
  stage.RunFrame();
  EXPECT_EQ(log, Log{});
}

TEST_F(LibraryTest, TheFirstPackageKeepsANameButEachKeepsItsOwnSymbolsAndClasses) {
  package.Clip("cat", {.frames = 2});
  Load({{"cat", {{2, Say("first package")}}}});
  support::PackageBuilder second;
  second.Clip("yard", {.children = {{second.Clip("cat", {.frames = 7}), "kat"}}});
  library.Add("second", second.Build());

  EXPECT_EQ(Show("cat")->totalFrames(), 2);
  Clip& inner = Show("yard")->GetClip("kat");
  // Inside its own package "cat" means the clip of 7 frames, although lookups by name from outside
  // find the first package's. Stopping at frame 2 therefore does not run the script bound there.
  EXPECT_EQ(inner.totalFrames(), 7);
  inner.StopAt(2);
  EXPECT_EQ(log, Log{});
}

TEST_F(LibraryTest, AnUnloadedPackageIsForgottenButLivesOnInWhatWasBuiltFromItAndLoadsAgain) {
  WriteFile();
  // Bound before the package is loaded, the script also survives the unloading and applies again
  // to the second load.
  library.Bind("sample", {{"garden", {{2, Say("frame 2")}}}});
  support::PackageBuilder other;
  other.Clip("yard", {});
  library.Add("other", other.Build());
  LoadFile(library);
  stage.RunFrame();
  const Ref<Clip> shown = Show("garden");

  library.Unload("sample");
  EXPECT_FALSE(library.IsLoaded("sample"));
  EXPECT_FALSE(library.HasSymbol("garden"));
  EXPECT_FALSE(library.HasSound("purr"));
  EXPECT_THAT([this] { library.GetFont("Hand"); }, FailsWith("\"Hand\""));
  EXPECT_THAT([this] { library.GetDocument("notes"); }, FailsWith("\"notes\""));
  EXPECT_TRUE(library.HasSymbol("yard"));

  // The clip built earlier still has its frames and script, although the library no longer knows
  // its symbol.
  shown->StopAt(2);
  stage.RunFrame();
  LoadFile(library);
  stage.RunFrame();
  Show("garden")->StopAt(2);
  stage.RunFrame();
  EXPECT_EQ(log, (Log{"", "frame 2", "", "frame 2"}));
}

}  // namespace
}  // namespace stage
