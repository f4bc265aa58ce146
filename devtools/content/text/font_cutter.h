#pragma once

#include <set>
#include <string_view>

#include "platform/bytes.h"

namespace content {

// The font file with only the glyphs that these characters need, and the layout tables that shaping
// them uses. Throws an Error that names the font when the file cannot be cut.
platform::Bytes CutFont(platform::BytesView file, const std::set<char32_t>& characters,
                        std::string_view name);

}  // namespace content
