#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/content/problems.h"
#include "stage/package/clip_class.h"
#include "stage/package/definitions.h"

// What code says of the content, held against that content.
namespace content {

// Each class names a clip of the package, and its rows name frames and labels of that clip.
void CheckClipClasses(const std::vector<stage::ClipClass>& classes, const std::string& package_name,
                      const stage::PackageData& package, Problems& problems);

// No two sounds have one name, and each "NAME"_sound in the code is loaded when that code runs.
// Code belongs to the package that its path spells: levelLogic/base/level1/ to
// levelLogic.base.Level1.
void CheckSounds(const std::filesystem::path& code, const std::filesystem::path& content_root,
                 Problems& problems);

}  // namespace content
