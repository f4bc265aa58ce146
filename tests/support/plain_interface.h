#pragma once

#include "tests/support/package_builder.h"

namespace support {

// Adds, as plain boxes, the symbols and sounds that scenes and the menu need of the shared package.
void DrawPlainInterface(PackageBuilder& package);

}  // namespace support
