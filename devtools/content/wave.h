#pragma once

#include "devtools/content/source/node.h"

namespace content {

// How far a layer or a part swings to either side.
struct Wave {
  double turn = 0;
  stage::Point by;
  double scale = 0;
  double alpha = 0;
  double phase = 0;

  static Wave Read(const Node& map) {
    return {map.NumberOr("turn", 0),
            {map.NumberOr("x", 0), map.NumberOr("y", 0)},
            map.NumberOr("scale", 0),
            map.NumberOr("alpha", 0),
            map.NumberOr("phase", 0)};
  }
};

}  // namespace content
