#pragma once

#include <vector>

#include "platform/bytes.h"

namespace fuzz {

// Sound inputs to start from. Each fuzzer defines its own.
std::vector<platform::Bytes> Seeds();

}  // namespace fuzz
