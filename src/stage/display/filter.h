#pragma once

#include <variant>

#include "stage/base/types.h"

namespace stage {

// Widths are those of a box blur, in the object's own units, applied `quality` times.
struct Blur {
  double width = 4;
  int quality = 1;
  bool operator==(const Blur&) const = default;
};

struct Glow {
  Color color = kWhite;
  double alpha = 1;
  Blur blur;
  double strength = 2;
  bool operator==(const Glow&) const = default;
};

struct DropShadow {
  Glow glow{.color = kBlack, .strength = 1};
  Point offset{3, 3};
  bool operator==(const DropShadow&) const = default;
};

using Filter = std::variant<Blur, Glow, DropShadow>;

}  // namespace stage
