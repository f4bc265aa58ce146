#pragma once

#include <string>
#include <string_view>

namespace platform {

// Binary data, as opposed to text.
using Bytes = std::string;
using BytesView = std::string_view;

}  // namespace platform
