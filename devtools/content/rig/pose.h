#pragma once

#include <map>
#include <optional>

#include "devtools/content/rig/posture.h"

namespace content {

// What a pose says of one part.
struct Change {
  double turn = 0;
  stage::Point by;
  stage::Point scale{1, 1};
  double alpha = 1;
  std::optional<stage::Point> reach;
  bool touches = false;  // the reach is in the coordinates of the symbol
  std::optional<const Drawing*> drawing;
  std::optional<int> above;
  std::optional<int> bend;

  bool operator==(const Change&) const = default;
  void ApplyTo(Joint& joint) const;
};

// By part.
using Pose = std::map<int, Change>;

// The posture with the pose laid over it, not yet solved.
Posture Posed(Posture posture, const Pose& pose, const stage::Matrix& symbol_to_rig = {});

}  // namespace content
