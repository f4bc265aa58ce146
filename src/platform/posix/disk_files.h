#pragma once

#include <utility>

#include "platform/files.h"
#include "platform/folder_paths.h"

namespace platform::posix {

// Real files. Every change is flushed to the disk, and so is the folder that lists it.
class DiskFiles final : public Files {
 public:
  explicit DiskFiles(FolderPaths folders = {}) : folders_(std::move(folders)) {}

  std::string PathOf(Folder folder) const override { return folders_.Of(folder); }
  bool Exists(const std::string& path) override;
  std::optional<Bytes> Read(const std::string& path) override;
  void Write(const std::string& path, BytesView bytes) override;
  void Append(const std::string& path, BytesView bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;

 private:
  FolderPaths folders_;
};

}  // namespace platform::posix
