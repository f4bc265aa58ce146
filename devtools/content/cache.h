#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace content {

// Keeps what is slow to make, under a hash of all that it is made from. Threads and processes may
// share one folder, and it may be deleted at any time between two runs.
class Cache {
 public:
  // One way of making things. Raise its version when the same inputs would give another result.
  struct Recipe {
    std::string_view name;
    int version = 1;
  };

  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // What `make` answered for these inputs; it is called only when that is not known yet.
  platform::Bytes Get(const Recipe& recipe, platform::BytesView inputs,
                      const std::function<platform::Bytes()>& make);

 private:
  std::filesystem::path folder_;
};

// SHA-256, in hexadecimal.
std::string HashOf(platform::BytesView bytes);

}  // namespace content
