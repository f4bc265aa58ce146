/*
 * Works out the user's folders and language from environment variables, the account's entry and
 * the XDG list of folders. The home folder is found first, because the fallbacks for the other
 * user folders lie below it.
 */
#include "platform/posix/user_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace platform::posix {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A path that is not absolute counts as not set.
std::string FolderOr(std::string path, const std::string& otherwise) {
  // Without its last slashes, "/home/me/" becomes "/home/me", ready for a subfolder to be
  // appended.
  if (!path.starts_with('/')) return otherwise;
  while (path.ends_with('/')) path.pop_back();
  return path;
}

// HOME goes before the account's entry; without either, the current folder serves.
std::string HomeFolder() {
  const passwd* user = getpwuid(getuid());
  return FolderOr(Variable("HOME"), user ? user->pw_dir : ".");
}

// The file has lines like XDG_DOCUMENTS_DIR="$HOME/Documenten".
std::string ListedFolder(const std::string& key, const std::string& home) {
  std::ifstream file(FolderOr(Variable("XDG_CONFIG_HOME"), home + "/.config") + "/user-dirs.dirs");
  std::string path;
  for (std::string line; std::getline(file >> std::ws, line);) {
    // If a key is listed twice, the later line wins. Without the file the path stays empty, which
    // makes the caller's FolderOr take its fallback.
    if (!line.starts_with(key + "=")) continue;
    std::istringstream(line.substr(key.size() + 1)) >> std::quoted(path);
  }
  constexpr std::string_view kHome = "$HOME";
  // With the home "/home/me", "$HOME/Papers" becomes "/home/me/Papers".
  return path.starts_with(kHome) ? home + path.substr(kHome.size()) : path;
}

// A locale is written language_REGION.encoding@variant, and several are joined by colons.
std::string LanguageOf(const std::string& locales) {
  // "pt_BR.UTF-8" is cut to "pt_BR" and then to "pt". "zh_HK:en" gives "zh-TW", and "zh_SG" gives
  // "zh-CN".
  const std::string locale = locales.substr(0, locales.find_first_of(".@:"));
  const std::string language = locale.substr(0, locale.find('_'));
  if (language == "C" || language == "POSIX") return "";
  if (language != "zh") return language;
  const bool traditional = locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO";
  return traditional ? "zh-TW" : "zh-CN";
}

}  // namespace

FolderPaths UserFolders() {
  const std::string home = HomeFolder();
  return {
      .application = std::filesystem::read_symlink("/proc/self/exe").parent_path(),
      .documents = FolderOr(ListedFolder("XDG_DOCUMENTS_DIR", home), home + "/Documents"),
      .desktop = FolderOr(ListedFolder("XDG_DESKTOP_DIR", home), home + "/Desktop"),
      .localStorage = FolderOr(Variable("XDG_DATA_HOME"), home + "/.local/share") + "/halvermoor"};
}

std::string UserLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable with a value decides, even if no language follows from it: LC_ALL=C hides
    // LANG=nl_NL.
    if (const std::string locales = Variable(name); !locales.empty()) return LanguageOf(locales);
  }
  return "";
}

}  // namespace platform::posix
