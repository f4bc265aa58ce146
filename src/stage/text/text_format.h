#pragma once

#include <string>

#include "stage/base/types.h"

namespace stage {

enum class Align { kLeft, kCenter, kRight, kJustify };

struct TextFormat {
  std::string font;  // the name of a registered font; empty: the first one registered
  double size = 12;  // units to the em
  Color color = kBlack;
  Align align = Align::kLeft;
  double leading = 0;    // added to the font's ascent and descent between two lines
  double thickness = 0;  // up to 200; above 0 the strokes are heavier
  std::string language;  // "ja", "ko", ...: picks the rules for breaking lines

  bool operator==(const TextFormat&) const = default;
};

}  // namespace stage
