#pragma once

#include <string>

#include "platform/folder_paths.h"

// What the environment says about the user.
namespace platform::posix {

// By the XDG conventions; else "Documents" and "Desktop" in the home folder.
FolderPaths UserFolders();

// As in DeviceFacts::language.
std::string UserLanguage();

}  // namespace platform::posix
