#pragma once

#include <filesystem>
#include <vector>

#include "devtools/content/cache.h"

namespace content {

// Where baking finds its materials.
struct Workshop {
  std::filesystem::path root;  // holds a folder for each package
  std::vector<std::filesystem::path> font_folders;
  Cache cache;
};

}  // namespace content
