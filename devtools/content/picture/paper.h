#pragma once

#include <vector>

#include "stage/base/types.h"

namespace content {

// The unevenness of hand and paper: one endless field of noise, the same under every picture.
class Paper {
 public:
  // All values lie between about -1 and 1.
  struct Spot {
    float wobbleX = 0;
    float wobbleY = 0;
    float mottle = 0;  // where the brush left more paint, or less
  };

  static const Paper& Get();

  // Both take a point in units.
  Spot SpotAt(float x, float y) const;
  float ToothAt(float x, float y) const;

 private:
  Paper();

  std::vector<Spot> spots_;
  std::vector<float> tooth_;
};

}  // namespace content
