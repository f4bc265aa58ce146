#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes.h"

struct zip;

namespace stage {

struct ZipEntry {
  enum class Method { kStore, kDeflate };

  std::string name;
  platform::BytesView bytes;
  Method method = Method::kStore;
};

// The same entries always give the same bytes.
platform::Bytes WriteZip(const std::vector<ZipEntry>& entries);

// Reads an archive that lies in memory. Damage of any kind throws an Error.
class ZipReader {
 public:
  // The bytes must outlive the reader. It refuses to unpack more than `budget` bytes in all.
  ZipReader(platform::BytesView bytes, std::size_t budget);

  platform::Bytes Read(const std::string& name);

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::size_t budget_;
};

}  // namespace stage
