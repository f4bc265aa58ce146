#pragma once

#include <optional>

#include "game/types.h"

namespace game {

struct BubbleOptions {
  std::optional<double> secondsToExist;  // nothing: until it is removed
  int backgroundFrame = 1;
  int tailFrame = 1;
  Container* parent = nullptr;  // null: the top popup, or else the scene
  bool stayInBounds = true;
};

struct TextboxOptions {
  int backgroundFrame = 1;
  std::optional<double> widthLimit;
  bool textAsBitmap = true;
  int textSize = 10;
  // Narrows the text to the least width that keeps its number of lines, so that no last line
  // holds a word or two alone.
  bool evenLines = false;
};

}  // namespace game
