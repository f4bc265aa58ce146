#pragma once

#include "platform/bytes.h"
#include "stage/package/definitions.h"

// A package's index holds all of its data but the bytes of pictures, sounds and fonts.
namespace stage {

platform::Bytes EncodeIndex(const PackageData& data);

// Throws an Error when the bytes are no index or describe something too large. What it returns is
// well formed, and its numbers are finite, but they have yet to be checked against each other.
PackageData DecodeIndex(platform::BytesView bytes);

}  // namespace stage
