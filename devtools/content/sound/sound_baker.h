#pragma once

#include <filesystem>
#include <vector>

#include "devtools/content/cache.h"
#include "platform/audio.h"

namespace content {

// Renders and masters a .csd, .abc or .say file. Throws an Error that names it.
platform::Sound BakeSound(const std::filesystem::path& source,
                          const std::filesystem::path& content_root, Cache& cache);

// Prints the length and level of each sound, and leaves NAME.ogg and its spectrogram NAME.png in
// the current folder. Answers the program's exit code.
int Listen(const std::vector<std::filesystem::path>& files,
           const std::filesystem::path& content_root, Cache& cache);

}  // namespace content
