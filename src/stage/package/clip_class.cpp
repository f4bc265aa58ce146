/*
 * Builds the scripts that stop a clip or send it to a frame, recording that frame as `target`
 * beside the action.
 */
#include "stage/package/clip_class.h"

#include "stage/display/clip.h"

namespace stage {

FrameScript Stop() {
  return {.run = [](Clip& clip) { clip.Stop(); }};
}

FrameScript StopAt(FrameRef frame) {
  return {.run = [frame](Clip& clip) { clip.StopAt(frame); }, .target = frame};
}

FrameScript PlayFrom(FrameRef frame) {
  return {.run = [frame](Clip& clip) { clip.PlayFrom(frame); }, .target = frame};
}

}  // namespace stage
