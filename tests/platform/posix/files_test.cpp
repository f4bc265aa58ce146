/*
 * Runs the same checks on files on the disk and files in memory, so that both keep the same rules
 * for creating folders, replacing, appending and failing. The parameter picks the kind, and
 * failures are injected through the platform's files. A last test goes straight to the disk files
 * and looks at the error messages.
 */
#include <gmock/gmock.h>

#include "platform/error.h"
#include "platform/headless/headless_platform.h"
#include "platform/posix/disk_files.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Other tests rely on the files in memory to behave as those on the disk.
class AnyFiles : public testing::TestWithParam<std::string> {
 protected:
  // Must come before the platform, which takes its path while being built and is destroyed before
  // the folder goes.
  support::TemporaryFolder folder;
  headless::HeadlessPlatform platform{
      {.documentsFolder = GetParam() == "OnDisk" ? folder.path() : ""}};
  headless::FailingFiles& files = platform.files();
  const std::string saves = files.PathOf(Folder::kDocuments) + "/Studio/Game";
  const std::string save = saves + "/save";
};

INSTANTIATE_TEST_SUITE_P(, AnyFiles, testing::Values("OnDisk", "InMemory"),
                         [](const auto& info) { return info.param; });

TEST_P(AnyFiles, OnlyWritingCreatesFolders) {
  EXPECT_EQ(files.Read(save), std::nullopt);
  files.Remove(save);
  EXPECT_THROW(files.Rename(save, save + "2"), Error);
  EXPECT_FALSE(files.Exists(saves));

  // Appending nothing still counts as writing: it creates the missing folders and an empty file.
  files.Append(save, "");
  EXPECT_TRUE(files.Exists(saves));
  EXPECT_EQ(files.Read(save), "");
}

TEST_P(AnyFiles, WritingReplacesAndAppendingAdds) {
  // The length is given because the first byte is zero, where a plain C string would end.
  const Bytes binary("\0\xff\n", 3);
  files.Write(save, "something longer");
  files.Write(save, binary);
  files.Append(save, "!");
  EXPECT_EQ(files.Read(save), binary + "!");
  files.Remove(save);
  EXPECT_FALSE(files.Exists(save));
}

TEST_P(AnyFiles, AFailedWriteTearsAFileButAFailedReplaceDoesNot) {
  // The failed write leaves the first half, 3 of the 6 bytes, as a write broken off midway would.
  files.FailNth(1);
  EXPECT_THROW(files.Write(save, "oldold"), Error);
  EXPECT_EQ(files.Read(save), "old");

  // A replace takes two operations, and the old content must survive the failure of either.
  for (const int n : {1, 2}) {
    files.FailNth(n);
    EXPECT_THROW(files.Replace(save, "new"), Error);
    EXPECT_EQ(files.Read(save), "old");
  }
  files.Replace(save, "new");
  EXPECT_EQ(files.Read(save), "new");
  EXPECT_FALSE(files.Exists(save + ".tmp"));
}

TEST(DiskFiles, AFailureNamesThePath) {
  const support::TemporaryFolder folder;
  posix::DiskFiles files;
  files.Write(folder / "file", "");
  const auto names = [](const std::string& path) { return ThrowsMessage<Error>(HasSubstr(path)); };
  // A plain file stands where a folder would be needed.
  EXPECT_THAT([&] { files.Write(folder / "file/below", "x"); }, names(folder / "file/below"));
  EXPECT_THAT([&] { files.Read(folder.path()); }, names(folder.path()));
  // Linux refuses writes to this device as if the disk were full, so the system's own reason must
  // follow the path.
  EXPECT_THAT([&] { files.Write("/dev/full", "x"); }, names("/dev/full: No space"));
}

}  // namespace
}  // namespace platform
