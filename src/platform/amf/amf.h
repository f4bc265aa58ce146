#pragma once

#include "platform/amf/value.h"
#include "platform/bytes.h"

// The AMF 3 encoding, in which the game keeps its saves.
namespace platform::amf {

Bytes Encode(const Value& value);

// Reads the one value that the bytes hold. Throws an Error when they are damaged, or describe
// something cyclic, too deep or too large.
Value Decode(BytesView bytes);

}  // namespace platform::amf
