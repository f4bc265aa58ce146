#pragma once

#include "devtools/content/picture/raster.h"

namespace content {

// Both take a raster that is cropped to its ink, and give it a transparent margin, so that its
// edges stay smooth when it is turned. The long straight sides of a backdrop get none and stay as
// they are.
Raster WithMargin(const Raster& flat);
// As if in gouache: edges waver a little, and the paint lies unevenly on a paper with a tooth.
Raster Painted(const Raster& flat);

}  // namespace content
