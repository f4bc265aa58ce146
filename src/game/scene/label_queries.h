#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/types.h"

namespace game {

class LevelFunctions;

// Knows which frames the animation from a label spans.
class LabelQueries {
 public:
  explicit LabelQueries(LevelFunctions& scene) : scene_(scene) {}

  bool IsPlayingInLabel(std::string_view label, const Clip& mc);

 private:
  struct Range {
    int firstFrame = 0;
    int lastFrame = 0;
  };

  Range Probe(std::string_view label, const Clip& mc) const;

  LevelFunctions& scene_;
  std::map<std::string, Range> cachedLabels_;  // by label and instance name
};

// Runs through the animation at once, with all its frame scripts.
void PlayToEndOfLabel(std::string_view label, Clip& mc);

}  // namespace game
