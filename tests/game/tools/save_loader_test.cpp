/*
 * Checks that the save store keeps its data through failing file operations, damaged files and
 * values of unexpected types. A test typically prepares the file, launches the game, changes data
 * through store(), then looks at the store after another launch or at the bytes on the disk.
 * Failures are switched on just around the step under test, because launching and quitting can
 * touch the same files.
 */
#include "game/tools/save_loader.h"

#include "platform/amf/amf.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

namespace amf = platform::amf;
using Operation = platform::headless::FailingFiles::Operation;

class StoreTest : public support::GameFixture {
 protected:
  platform::headless::FailingFiles& files() { return device().files(); }
  // Needs a file that exists and holds an encoded object. After Clear the file is empty, so that
  // test reads the bytes instead.
  amf::Object OnDisk() { return amf::Decode(*files().Read(storePath())).AsObject(); }
};

class StoreOnEitherDevice : public StoreTest, public testing::WithParamInterface<Shell> {
 protected:
  StoreOnEitherDevice() {
    if (GetParam() == Shell::kTouch) UseTouchDevice();
  }
};
INSTANTIATE_TEST_SUITE_P(, StoreOnEitherDevice, testing::Values(Shell::kDesktop, Shell::kTouch));

TEST_P(StoreOnEitherDevice, IsWholeWhicheverFileOperationOfASaveFails) {
  Store("unknown", "kept");
  for (int n = 1;; ++n) {
    Store("progress", "old");
    Launch();
    const int failures = files().failures();
    files().FailFromNth(n);
    store().SetData("progress", "new");
    // Taken before Quit, so that a failure on the way out does not count as one of the save's.
    const bool failed = files().failures() > failures;
    Quit();
    files().StopFailing();

    Launch();
    EXPECT_EQ(store().GetText("progress"), failed ? "old" : "new") << "operation " << n;
    EXPECT_EQ(store().GetText("unknown"), "kept");
    Quit();
    if (!failed) {
      EXPECT_GT(n, 2);
      break;
    }
  }
}

TEST_P(StoreOnEitherDevice, RetriesAFailedSaveAfterOneSecondAndAfterTwo) {
  Start();
  files().FailAll();
  store().SetData("key", 7);
  // The attempts at 0 s and 1 s have failed by now. The next is due at 2 s, which 1.5 + 0.6 = 2.1
  // s has passed.
  Wait(1.5);
  EXPECT_EQ(files().failures(), 2);
  files().StopFailing();
  EXPECT_FALSE(OnDisk().Has("key"));
  Wait(0.6);
  EXPECT_EQ(OnDisk().Get("key"), amf::Value(7));
}

TEST_F(StoreTest, WritesDeferredValuesWithTheNextSaveAndClearsToAnEmptyFile) {
  Launch();
  store().SetData("later", amf::Null{}, SaveLoader::Saving::kLater);
  EXPECT_EQ(OnDisk().entries(), (std::vector<amf::Members::Entry>{{"buildID", 1.07}}));
  store().Save();
  EXPECT_TRUE(OnDisk().Has("later"));
  EXPECT_FALSE(store().HasSetData("later"));

  store().Clear();
  EXPECT_FALSE(store().HasData());
  EXPECT_EQ(files().Read(storePath()), "");
}

TEST_F(StoreTest, KeepsEveryDamagedFileBesideAFreshStore) {
  // The first cannot be decoded; the second decodes well but is a text, not an object.
  for (const platform::Bytes& bytes : {platform::Bytes("\x0a\xff"), amf::Encode("a text")}) {
    files().Write(storePath(), bytes);
    Launch();
    EXPECT_EQ(OnDisk().entries().size(), 1u);
    Quit();
  }
  EXPECT_EQ(files().Read(storePath() + ".damaged"), "\x0a\xff");
  EXPECT_EQ(files().Read(storePath() + ".damaged2"), amf::Encode("a text"));
}

TEST_F(StoreTest, NeverOverwritesAFileThatItCouldNotRead) {
  Store("completedLevels", 8);
  files().FailWhen([&](Operation operation, const std::string& path) {
    return operation == Operation::kRead && path == storePath();
  });
  Start();
  files().StopFailing();
  // Writing works again here, so the store itself has to remember that its file was never read.
  // The wait outlasts the retry delays.
  store().SetData("completedLevels", 1);
  store().Clear();
  Wait(3);
  EXPECT_EQ(OnDisk().Get("completedLevels"), amf::Value(8));
}

TEST_F(StoreTest, ReadsADictionaryAndTakesWrongTypesAsAbsent) {
  // A wrong type yields the caller's default, not a conversion: "text" gives the flag true because
  // the default is true, while the number 0 is a real false.
  const amf::Dictionary stored{
      {{"whole", 4.0}, {"text", "7"}, {"huge", 1e99}, {"zero", 0}, {"list", amf::Array{}}}};
  files().Write(storePath(), amf::Encode(stored));
  Launch();
  EXPECT_EQ(store().GetInt("whole"), 4);
  EXPECT_EQ(store().GetInt("text"), 0);
  EXPECT_EQ(store().GetInt("huge"), 0);
  EXPECT_EQ(store().GetText("whole"), "");
  EXPECT_FALSE(store().GetFlag("list"));
  EXPECT_TRUE(store().GetFlag("text", /*when_absent=*/true));
  EXPECT_FALSE(store().GetFlag("zero", /*when_absent=*/true));
}

}  // namespace
}  // namespace game
