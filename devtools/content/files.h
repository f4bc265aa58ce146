#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace content {

// Both throw an Error that names the file.
platform::Bytes ReadFile(const std::filesystem::path& file);
// Makes missing folders. Readers see the old file or the whole new one, never a part.
void WriteFile(const std::filesystem::path& file, platform::BytesView bytes);

// The files in the folder and below whose names end so, in order; none when there is no folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view ending);

}  // namespace content
