#pragma once

#include <map>
#include <utility>

#include "platform/files.h"
#include "platform/folder_paths.h"

namespace platform::headless {

// Files that last as long as this object. What the application folder does not hold here is read
// from the disk, so that a run can have real packages and still leave no trace.
class MemoryFiles final : public Files {
 public:
  explicit MemoryFiles(FolderPaths folders) : folders_(std::move(folders)) {}

  std::string PathOf(Folder folder) const override { return folders_.Of(folder); }
  bool Exists(const std::string& path) override;
  std::optional<Bytes> Read(const std::string& path) override;
  void Write(const std::string& path, BytesView bytes) override { contents_[path] = bytes; }
  void Append(const std::string& path, BytesView bytes) override { contents_[path] += bytes; }
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override { contents_.erase(path); }

 private:
  bool IsShipped(const std::string& path) const;

  FolderPaths folders_;
  std::map<std::string, Bytes> contents_;
};

}  // namespace platform::headless
