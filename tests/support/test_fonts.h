#pragma once

#include <string>

#include "stage/package/definitions.h"

namespace support {

// One of the font files that scripts/install fetches, with an ascent of 1 and a descent of 0.25.
stage::FontData InstalledFont(std::string name, const std::string& file_name);

}  // namespace support
