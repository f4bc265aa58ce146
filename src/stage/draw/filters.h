#pragma once

#include <span>

#include "stage/base/types.h"
#include "stage/display/filter.h"

namespace stage {

// How far, in units, the filters spread beyond what they are applied to.
double Reach(std::span<const Filter> filters);

// A blur wipes out the detail that more pixels to the unit than this would hold.
double FinestUsefulResolution(std::span<const Filter> filters);

// The image has `resolution` pixels to the unit, and room for the filter's reach.
void Apply(const Filter& filter, double resolution, Image& image);

}  // namespace stage
