#pragma once

#include "devtools/content/package_builder.h"
#include "devtools/content/rig/rig.h"

namespace content {

// The rig in that posture, as pictures of the package. `to_ground` moves its `ground` parts.
Page StampRig(const Rig& rig, const Posture& posture, const Colours& colours,
              PackageBuilder& package, const stage::Matrix& to_ground = {});

}  // namespace content
