#pragma once

#include <optional>
#include <string>

#include "platform/bytes.h"

namespace platform {

enum class Folder {
  kApplication,   // where the program and its packages lie
  kDocuments,     // the user's documents
  kDesktop,       // the user's desktop
  kLocalStorage,  // private to the app; holds the local storage objects
};

// Whole files. An operation that fails throws an Error that names the path. Writing creates the
// missing folders on the way. Safe to call from a worker.
class Files {
 public:
  virtual ~Files() = default;

  // Without a slash at the end.
  virtual std::string PathOf(Folder folder) const = 0;

  virtual bool Exists(const std::string& path) = 0;
  // Nothing when there is no such file; an Error when there is one that cannot be read.
  virtual std::optional<Bytes> Read(const std::string& path) = 0;
  // Returns once the bytes are on the disk. A failure may leave a part of them there.
  virtual void Write(const std::string& path, BytesView bytes) = 0;
  virtual void Append(const std::string& path, BytesView bytes) = 0;
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Removing what is not there succeeds.
  virtual void Remove(const std::string& path) = 0;

  // Whatever happens, even a power cut, the file holds either its old or its new bytes, whole.
  void Replace(const std::string& path, BytesView bytes) {
    const std::string temporary = path + ".tmp";
    Write(temporary, bytes);
    Rename(temporary, path);
  }

  // The file behind the local storage object of that name.
  std::string LocalStoragePath(const std::string& name) const {
    return PathOf(Folder::kLocalStorage) + "/" + name + ".store";
  }
};

}  // namespace platform
