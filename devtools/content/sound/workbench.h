#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace content {

// A scratch folder in which other programs are run. It goes when the workbench does.
class Workbench {
 public:
  Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;
  ~Workbench();

  void Put(std::string_view name, platform::BytesView bytes) const;
  platform::Bytes Get(std::string_view name) const;

  // Answers what the program printed. Throws an Error that holds the same when it fails.
  std::string Run(std::vector<std::string> command) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace content
