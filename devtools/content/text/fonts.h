#pragma once

#include <vector>

#include "devtools/content/workshop.h"
#include "stage/package/definitions.h"

namespace content {

// The fonts of every fonts.yaml in the folder or below.
std::vector<stage::FontData> ReadFonts(const std::filesystem::path& folder,
                                       const Workshop& workshop);

// The same, but each font that a language names keeps only the glyphs that the game can show in it:
// those of the language's texts and name, and printable ASCII for text made at runtime. A font that
// no language names shows messages made at runtime, and stays whole.
std::vector<stage::FontData> ReadFontsToShip(const std::filesystem::path& folder,
                                             const Workshop& workshop);

}  // namespace content
