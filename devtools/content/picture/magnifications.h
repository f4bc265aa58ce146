#pragma once

#include <map>
#include <vector>

#include "devtools/content/picture/picture_baker.h"

namespace content {

// The largest size at which each picture is seen when the symbols `asked_for` are shown at `scale`.
// `details` holds the `detail` of symbols, by index.
std::vector<Magnification> Magnifications(const stage::PackageData& package,
                                          const std::vector<int>& asked_for, double scale,
                                          const std::map<int, double>& details);

}  // namespace content
