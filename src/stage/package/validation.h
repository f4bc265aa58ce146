#pragma once

#include "stage/package/definitions.h"

namespace stage {

// Throws an Error, naming the picture or symbol at fault, unless every index, frame and size in the
// data is one that the stage can use unchecked.
void Validate(const PackageData& data);

}  // namespace stage
