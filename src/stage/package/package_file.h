#pragma once

#include <string_view>

#include "platform/bytes.h"
#include "stage/package/definitions.h"

namespace stage {

inline constexpr std::string_view kPackageExtension = ".pack";

// The same data always gives the same bytes.
platform::Bytes WritePackage(const PackageData& data);

// Checks every index, frame and size, so that the rest of the stage can trust them. Throws an Error
// that begins with `name` when the bytes are no sound package.
PackageData ReadPackage(platform::BytesView bytes, std::string_view name);

}  // namespace stage
