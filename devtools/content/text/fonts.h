#pragma once

#include <vector>

#include "devtools/content/workshop.h"
#include "stage/package/definitions.h"

namespace content {

// The fonts of every fonts.yaml in the folder or below.
std::vector<stage::FontData> ReadFonts(const std::filesystem::path& folder,
                                       const Workshop& workshop);

}  // namespace content
