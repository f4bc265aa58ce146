/*
 * Looks up the path for a Folder; the reference returned lasts as long as this object and follows
 * changes to its fields.
 */
#pragma once

#include <string>

#include "platform/files.h"

namespace platform {

// Where each Folder lies.
struct FolderPaths {
  std::string application;
  std::string documents;
  std::string desktop;
  std::string localStorage;

  const std::string& Of(Folder folder) const {
    if (folder == Folder::kApplication) return application;
    if (folder == Folder::kDocuments) return documents;
    return folder == Folder::kDesktop ? desktop : localStorage;
  }
};

}  // namespace platform
