#pragma once

#include "game/types.h"
#include "stage/display/child.h"
#include "stage/display/clip.h"

namespace game {

// Whether a hotspot is active now. One that reads a child absent from the present frame is false.
using ActiveCheck = Fitted<bool(DisplayObject& button)>;

// No check at all passes too.
bool Passes(const ActiveCheck& check, DisplayObject& button);

inline ActiveCheck AtFrame(Child<Clip> clip, int frame) {
  return [clip, frame] { return clip && clip->currentFrame() == frame; };
}

// Both ends included.
inline ActiveCheck InFrames(Child<Clip> clip, int first, int last) {
  return [clip, first, last] {
    return clip && clip->currentFrame() >= first && clip->currentFrame() <= last;
  };
}

}  // namespace game
