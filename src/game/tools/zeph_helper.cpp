/*
 * Learns how a clip behaves by moving a copy between frames and watching whether it still plays
 * and where it lands. CreateMCCopy supplies a copy with its nested clips stopped, and
 * RunCurrentScript sets off the script of the frame it stands on.
 */
#include "game/tools/zeph_helper.h"

#include "game/run.h"
#include "stage/display/clip.h"

namespace game::ZephHelper {
namespace {

// Only entering a frame runs its script, so the clip leaves the frame and comes back.
void RunCurrentScript(Clip& copy) {
  const int frame = copy.currentFrame();
  copy.Play();
  if (frame == copy.totalFrames()) {
    copy.StepBack();
  } else {
    copy.StepForward();
  }
  copy.PlayFrom(frame);
}

}  // namespace

Ref<Clip> CreateMCCopy(const Clip& mc) {
  const auto copy = mc.symbol() ? Make<Clip>(*mc.symbol()) : Make<Clip>();
  CleanUp(*copy);
  if (mc.isPlaying()) {
    copy->PlayFrom(mc.currentFrame());
  } else {
    copy->StopAt(mc.currentFrame());
  }
  return copy;
}

bool IsMovieclipPlaying(const Clip& mc) {
  // A single frame leaves no other to step to and come back from.
  if (mc.totalFrames() == 1) return false;
  const Ref<Clip> copy = CreateMCCopy(mc);
  RunCurrentScript(*copy);
  return copy->isPlaying();
}

int FindEndOfAnimationFrame(Clip& copy, StartFrame start) {
  copy.Play();
  if (start == StartFrame::kTry) RunCurrentScript(copy);
  while (copy.isPlaying()) {
    const int frame = copy.currentFrame();
    copy.StepForward();
    if (copy.currentFrame() == copy.totalFrames()) break;
    // A step that does not advance was sent back by the script of the next frame. If the step from
    // 7 lands on 3, the copy returns to 7 and the answer is 8.
    if (copy.currentFrame() <= frame) {
      copy.PlayFrom(frame);
      return frame + 1;
    }
  }
  return copy.currentFrame();
}

void CleanUp(Clip& mc) {
  mc.Stop();
  for (const auto& child : mc.children()) {
    if (auto* const clip = dynamic_cast<Clip*>(child.get())) CleanUp(*clip);
  }
}

}  // namespace game::ZephHelper
