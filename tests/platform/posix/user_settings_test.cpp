/*
 * Checks how the user's language and folders are derived from environment variables and the
 * desktop's folder settings. Each test sets the variables it depends on for its own scope, so that
 * the machine's real settings do not leak in.
 */
#include "platform/posix/user_settings.h"

#include <gtest/gtest.h>

#include "platform/posix/disk_files.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

namespace platform::posix {
namespace {

using support::ScopedVariable;

TEST(UserSettings, LocalesBecomeTheGamesLanguageCodes) {
  // LC_ALL and LC_MESSAGES take precedence over LANG, so they are unset here to let the cases
  // decide.
  const ScopedVariable list("LANGUAGE", ""), all("LC_ALL", {}), messages("LC_MESSAGES", {});
  // Chinese keeps a region because the script depends on it: Singapore goes with zh-CN, Hong Kong
  // with zh-TW. Other languages lose theirs, and the C locale names no language.
  const std::pair<const char*, const char*> cases[] = {{"nl_BE.UTF-8", "nl"},
                                                       {"de@euro", "de"},
                                                       {"zh_CN.GB18030", "zh-CN"},
                                                       {"zh_SG", "zh-CN"},
                                                       {"zh_TW.UTF-8", "zh-TW"},
                                                       {"zh_HK", "zh-TW"},
                                                       {"C.UTF-8", ""},
                                                       {"", ""}};
  for (const auto& [locale, code] : cases) {
    const ScopedVariable lang("LANG", locale);
    EXPECT_EQ(UserLanguage(), code) << locale;
  }
  // LANGUAGE is a list in order of preference and goes before LANG, so its first entry wins.
  const ScopedVariable lang("LANG", "en_US"), preferred("LANGUAGE", "uk:en_GB");
  EXPECT_EQ(UserLanguage(), "uk");
}

TEST(UserSettings, FoldersFollowXdgOrLieInTheHomeFolder) {
  const support::TemporaryFolder folder;
  // A relative path in an XDG variable does not count, so the data folder falls back to the one
  // below the home folder.
  const ScopedVariable home("HOME", folder.path()), config("XDG_CONFIG_HOME", {}),
      data("XDG_DATA_HOME", "not/absolute");
  EXPECT_EQ(UserFolders().documents, folder / "Documents");
  EXPECT_EQ(UserFolders().localStorage, folder / ".local/share/halvermoor");

  // Covers $HOME, escaped quotes and a slash at the end, which is dropped. The line that is
  // commented out comes later and must not override the first.
  DiskFiles().Write(folder / ".config/user-dirs.dirs", R"(
    XDG_DOCUMENTS_DIR="$HOME/Mijn \"documenten\"/"
    # XDG_DOCUMENTS_DIR="$HOME/Old"
    XDG_DESKTOP_DIR="/mnt/desk")");
  EXPECT_EQ(UserFolders().documents, folder / "Mijn \"documenten\"");
  EXPECT_EQ(UserFolders().desktop, "/mnt/desk");
}

}  // namespace
}  // namespace platform::posix
