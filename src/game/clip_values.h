#pragma once

#include <optional>

#include "game/sound_class.h"
#include "game/types.h"
#include "stage/display/clip.h"

namespace game {

// The values that shared code keeps on any timeline clip.
struct ClipValues : Clip::Annotations {
  // Playback
  double framesPerTick = 1;
  bool ignoreCustomPlayback = false;  // the stage plays it, at the display's rate
  bool playBehindPopup = false;       // keeps playing while a popup or the menu holds the rest
  int curCount = 0;
  bool checkedFirstTime = false;

  // Saving
  bool dontSave = false;  // leaves out the clip and all below it
  bool savePosition = false;

  // Button feedback
  std::optional<double> scaleOffset;
  std::optional<SoundClass> ClickSound;

  // Dragging
  bool isDragging = false;
};

inline ClipValues& ValuesOf(Clip& clip) {
  if (!clip.annotations) clip.annotations = std::make_unique<ClipValues>();
  return static_cast<ClipValues&>(*clip.annotations);
}

}  // namespace game
