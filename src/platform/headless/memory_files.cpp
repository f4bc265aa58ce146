/*
 * Looks in the map first and turns to the disk only for paths under the application folder, so a
 * file written here hides the shipped one.
 */
#include "platform/headless/memory_files.h"

#include "platform/error.h"
#include "platform/posix/disk_files.h"

namespace platform::headless {

bool MemoryFiles::Exists(const std::string& path) {
  const std::string as_folder = path + "/";
  // Keys that begin with the folder's path sort together from here on, so looking at one is
  // enough.
  const auto inside = contents_.lower_bound(as_folder);
  if (inside != contents_.end() && inside->first.starts_with(as_folder)) return true;
  return contents_.contains(path) || (IsShipped(path) && posix::DiskFiles().Exists(path));
}

std::optional<Bytes> MemoryFiles::Read(const std::string& path) {
  if (const auto file = contents_.find(path); file != contents_.end()) return file->second;
  return IsShipped(path) ? posix::DiskFiles().Read(path) : std::nullopt;
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
  auto file = contents_.extract(from);
  // A shipped file that lies only on the disk is not in the map, so this throws for it too.
  if (!file) throw Error("Cannot rename " + from + ": there is no such file");
  contents_[to] = std::move(file.mapped());
}

bool MemoryFiles::IsShipped(const std::string& path) const {
  // The slash keeps out neighbours such as /application2/a.
  return path.starts_with(folders_.application + "/");
}

}  // namespace platform::headless
