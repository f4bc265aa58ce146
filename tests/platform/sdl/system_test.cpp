#include <gmock/gmock.h>

#include "platform/error.h"
#include "platform/posix/disk_files.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_system.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"

namespace platform::sdl {
namespace {

using support::ScopedVariable;
using testing::MatchesRegex;
using testing::ThrowsMessage;

TEST(SdlSystem, AnAddressReachesTheBrowserAsOneUntouchedArgument) {
  const support::TemporaryFolder folder;
  posix::DiskFiles files;
  // Logs the number of arguments and the first one beside the script itself, so an address split
  // or expanded by a shell would show.
  files.Write(folder / "xdg-open", "#!/bin/sh\necho \"$# $1\" > \"$0.log\"\n");
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  const ScopedVariable path("PATH", folder.path());

  const std::string address = "https://host/?a=1&b=$(date); 'c' `d`";
  SdlSystem().OpenAddress(address);
  EXPECT_TRUE(support::WaitUntil(
      [&] { return files.Read(folder / "xdg-open.log") == "1 " + address + "\n"; }));
}

TEST(SdlPlatform, SaysInOneLineThatThereIsNoDisplay) {
  // Naming the driver keeps SDL from falling back to one that needs no display.
  const ScopedVariable driver("SDL_VIDEODRIVER", "x11"), display("DISPLAY", {});
  EXPECT_THAT([] { SdlPlatform(); }, ThrowsMessage<Error>(MatchesRegex("[^\n]*no display[^\n]*")));
}

TEST(SdlPlatform, SaysInOneLineThatThereIsNoOpenGl) {
  const ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
  EXPECT_THAT([] { SdlPlatform(); }, ThrowsMessage<Error>(MatchesRegex("[^\n]*OpenGL[^\n]*")));
}

}  // namespace
}  // namespace platform::sdl
