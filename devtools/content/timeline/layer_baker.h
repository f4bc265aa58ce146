#pragma once

#include "devtools/content/package_builder.h"
#include "devtools/content/timeline/tracks.h"

namespace content {

// The spans of one of the tracks' layers. What they show is added to the package.
stage::ClipSymbol::Layer BakeLayer(const Node& layer, Tracks& tracks, PackageBuilder& package);

}  // namespace content
