#pragma once

#include <string>
#include <vector>

#include "devtools/content/workshop.h"
#include "stage/package/definitions.h"

namespace content {

struct Baked {
  stage::PackageData package;
  std::vector<std::filesystem::path> svg_files;  // that it was made from, wherever they lie
};

// All that the package's folder holds, but for its texts. Throws an Error with a line for each
// thing that is wrong.
Baked BakePackage(const std::string& name, Workshop& workshop);

// The .csd, .abc and .say files in the folder or below.
std::vector<std::filesystem::path> SoundSources(const std::filesystem::path& folder);

}  // namespace content
