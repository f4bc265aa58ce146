/*
 * Finds the frames that a label's animation covers by trying it on a muted copy, then compares the
 * clip's present frame with the cached range. A free function plays a clip through such an
 * animation in one go.
 */
#include "game/scene/label_queries.h"

#include "game/scene/clip_probe.h"
#include "game/tools/zeph_helper.h"
#include "stage/display/clip.h"

namespace game {

bool LabelQueries::IsPlayingInLabel(std::string_view label, const Clip& mc) {
  const std::string key = std::string(label) + mc.name();
  auto cached = cachedLabels_.find(key);
  if (cached == cachedLabels_.end()) cached = cachedLabels_.emplace(key, Probe(label, mc)).first;
  const Range& range = cached->second;
  return mc.currentFrame() >= range.firstFrame && mc.currentFrame() <= range.lastFrame;
}

LabelQueries::Range LabelQueries::Probe(std::string_view label, const Clip& mc) const {
  const ClipProbe copy(scene_, mc);
  copy->PlayFrom(label);
  const int first = copy->currentFrame();
  const int end = ZephHelper::FindEndOfAnimationFrame(*copy, ZephHelper::StartFrame::kTry);
  // When the copy has ended up under another label, that last frame is not counted: 10 and 25 give
  // the range 10 to 24.
  return {first, copy->currentLabel() == label ? end : end - 1};
}

void PlayToEndOfLabel(std::string_view label, Clip& mc) {
  mc.PlayFrom(label);
  while (mc.isPlaying() && mc.currentFrame() < mc.totalFrames()) {
    const int before = mc.currentFrame();
    mc.StepForward();
    // A script that jumps back would otherwise keep this loop running for ever.
    if (mc.currentFrame() <= before) return;
  }
}

}  // namespace game
