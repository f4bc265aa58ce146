/*
 * Keeps weak lists of the clips that play and of those that wait for their first script. The
 * enlisted_ flag mirrors a clip's place in playing_, so that it never enters twice.
 */
#include "stage/display/playheads.h"

#include "stage/display/clip.h"
#include "stage/stage.h"

namespace stage {
namespace {

constexpr int kDeepestScript = 100;

}  // namespace

void Playheads::Enlist(Clip& clip) {
  if (clip.enlisted_ || !clip.advancing()) return;
  clip.enlisted_ = true;
  playing_.push_back(RefTo(clip));
}

void Playheads::Advance() {
  // A clip that stopped and started again since the last frame still has its one entry, and keeps
  // it here.
  std::erase_if(playing_, [](const Weak<Clip>& entry) {
    const Ref<Clip> clip = entry.lock();
    if (clip) clip->enlisted_ = clip->advancing();
    return !clip || !clip->enlisted_;
  });
  // Clips enlisted on the way wait for the next frame.
  for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
    // The lock keeps the clip alive through its event. An earlier clip's event may have stopped
    // it, hence the second look at advancing().
    const Ref<Clip> clip = playing_[i].lock();
    if (clip && clip->advancing()) clip->stage().Dispatch([&] { clip->Advance(); });
  }
}

void Playheads::AddNewClip(Clip& clip) { new_clips_.push_back(RefTo(clip)); }

void Playheads::StartNewClip() {
  const Ref<Clip> clip = new_clips_.front().lock();
  new_clips_.pop_front();
  if (clip) clip->RunFirstScript();
}

DepthGuard Playheads::EnterScript(const Clip& clip) {
  if (script_depth_ >= kDeepestScript) {
    throw Error("Frame scripts run in a circle at frame " + std::to_string(clip.currentFrame()) +
                " of " + clip.name());
  }
  return DepthGuard(script_depth_);
}

}  // namespace stage
