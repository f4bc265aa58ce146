#pragma once

#include "stage/base/types.h"

namespace stage {

// Where an object stands in its parent: scaled, then turned (degrees, clockwise), then moved.
struct Transform {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;

  bool operator==(const Transform&) const = default;

  Matrix ToMatrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    return Matrix::Translation({x, y}) * Matrix::Rotation(rotation) *
           Matrix::Scaling(scaleX, scaleY);
  }
};

}  // namespace stage
