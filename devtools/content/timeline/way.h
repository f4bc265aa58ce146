#pragma once

#include <vector>

#include "stage/base/types.h"

namespace content {

// A smooth line through points, travelled at an even pace.
class Way {
 public:
  // Takes at least two.
  explicit Way(const std::vector<stage::Point>& through);

  double length() const { return distances_.back(); }
  // Below 0 and above 1 it runs straight on.
  stage::Point At(double share) const;

 private:
  std::vector<stage::Point> points_;
  std::vector<double> distances_;
};

}  // namespace content
