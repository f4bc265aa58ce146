/*
 * Does file work through POSIX calls and turns their failures into thrown Errors, except that an
 * absent file is an ordinary outcome when looking, reading or removing. Writing and appending
 * share Store, which makes missing folders, writes all the bytes, and then flushes the file before
 * its folder.
 */
#include "platform/posix/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/error.h"

namespace platform::posix {
namespace {

// Must directly follow the failed call. It reads errno before it builds the message, as the
// allocations for that could change it.
[[noreturn]] void Fail(const char* action, const std::string& path) {
  const std::string reason = std::generic_category().message(errno);
  throw Error(std::string("Cannot ") + action + " " + path + ": " + reason);
}

// ENOTDIR means that an earlier part of the path is not a folder, so nothing can exist below it.
bool FailedAsAbsent() { return errno == ENOENT || errno == ENOTDIR; }

class Descriptor {
 public:
  // A failed open does not throw: it leaves errno for the caller to judge.
  Descriptor(const std::string& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

// Best effort: the change has been made by now, and some file systems cannot flush a folder.
void FlushFolderOf(const std::string& path) {
  const Descriptor folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
  if (folder.isOpen()) fsync(folder.number());
}

// A failure shows when the file is opened.
void MakeFoldersFor(const std::string& path) {
  const std::string folder = FolderOf(path);
  // For "a/b/c.txt" with neither folder there, the calls climb to ".", then make "a" and "a/b" in
  // that order. "/" and "." are their own folders, which ends the climb.
  if (folder == path || access(folder.c_str(), F_OK) == 0) return;
  MakeFoldersFor(folder);
  if (mkdir(folder.c_str(), 0777) == 0) FlushFolderOf(folder);
}

void Store(const std::string& path, BytesView bytes, int mode) {
  MakeFoldersFor(path);
  const Descriptor file(path, O_WRONLY | O_CREAT | mode);
  if (!file.isOpen()) Fail("write", path);
  while (!bytes.empty()) {
    const ssize_t count = write(file.number(), bytes.data(), bytes.size());
    // An interrupted write is tried again, and a short one continues with the bytes that are left.
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) bytes.remove_prefix(count);
  }
  if (fsync(file.number()) != 0) Fail("write", path);
  FlushFolderOf(path);
}

}  // namespace

bool DiskFiles::Exists(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) return true;
  if (!FailedAsAbsent()) Fail("look for", path);
  return false;
}

std::optional<Bytes> DiskFiles::Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.isOpen() && FailedAsAbsent()) return std::nullopt;
  struct stat status {};
  if (!file.isOpen() || fstat(file.number(), &status) != 0) Fail("read", path);
  // A folder can be opened for reading too, so the open alone does not rule it out.
  if (!S_ISREG(status.st_mode)) throw Error("Cannot read " + path + ": it is not a file");

  Bytes bytes(status.st_size, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.number(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno != EINTR) Fail("read", path);
    // The file has become shorter since fstat. Cutting the buffer to what was read also ends the
    // loop.
    if (count == 0) bytes.resize(filled);
    if (count > 0) filled += count;
  }
  return bytes;
}

void DiskFiles::Write(const std::string& path, BytesView bytes) { Store(path, bytes, O_TRUNC); }

void DiskFiles::Append(const std::string& path, BytesView bytes) { Store(path, bytes, O_APPEND); }

void DiskFiles::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
  FlushFolderOf(to);
}

void DiskFiles::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && !FailedAsAbsent()) Fail("remove", path);
  FlushFolderOf(path);
}

}  // namespace platform::posix
