/*
 * Runs a callback when a clip reaches the end of an animation. OnReachedEnd registers the
 * reaction, and Install finds the end frame on a copy of the clip and replaces that frame's
 * script. When the clip gets there, the new script calls Fire, which queues the reaction, and then
 * Reproduce, which moves the play head as the old script did. RunDue empties the queue as the
 * display frame ends.
 */
#include "game/scene/animation_waits.h"

#include <algorithm>
#include <utility>

#include "game/level_functions.h"
#include "game/scene/clip_probe.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/zeph_helper.h"

namespace game {

void AnimationWaits::OnReachedEnd(FrameRef start, Clip& mc, Fitted<void(Clip&)> callback,
                                  Repeat repeat) {
  const Weak<Clip> clip = stage::RefTo(mc);
  const auto registration = [&] {
    return Registration{scene_, ReactionType::kOnReachedEndOfAnimation,
                        mc.name() + "#" + start.ToString(), repeat, clip};
  };

  // A restore moves the clip here, to the frame from which the saved wait was made.
  const int frame_before = mc.currentFrame();
  if (scene_.listenToEvents) {
    bus().PreSetCallbackForEvent.Execute(std::make_shared<Registration>(registration()));
  }
  // The registration made below reads `start` anew, so its name follows this change: a wait asked
  // for from frame 2, on a clip that was moved to 40, is registered from 40. A label is kept as
  // given.
  if (start.label.empty() && mc.currentFrame() != frame_before) start = mc.currentFrame();

  registrar_.EmbedCallback(
      registration(),
      [clip, callback = std::move(callback)] {
        if (const auto alive = clip.lock(); alive && callback) callback(*alive);
      },
      [&](const Ref<Reaction>& reaction) { Install(start, mc, reaction); },
      [](Reaction& reaction) { reaction.AnnounceRemoval(); });
}

void AnimationWaits::Install(const FrameRef& start, Clip& mc, const Ref<Reaction>& reaction) {
  // Probed first, while the frame still has the script whose effect is to be learnt.
  const Ending ending = ProbeEnding(start, mc);
  DropWaitsDisplacedBy(mc, ending.endFrame);
  const Weak<Wait> wait = waits_.emplace_back(
      std::make_shared<Wait>(Wait{stage::RefTo(mc), ending.endFrame, reaction}));
  mc.SetFrameScript(ending.endFrame, [this, scene = scene_.Watch(), wait, ending](Clip& clip) {
    // The watch is tested first, because scene_ is a plain reference.
    if (scene.expired() || !scene_.listenToEvents) return;
    // A wait that was dropped no longer locks, yet the clip still has to stop or jump as before.
    if (const auto armed = wait.lock()) Fire(armed);
    Reproduce(ending, clip);
  });
}

AnimationWaits::Ending AnimationWaits::ProbeEnding(const FrameRef& start, const Clip& mc) const {
  const ClipProbe copy(scene_, mc);
  copy->PlayFrom(start);
  const int end = ZephHelper::FindEndOfAnimationFrame(*copy);
  // A frame's script runs only when the clip comes from another frame.
  for (const int neighbour : {end + 1, end - 1}) {
    // The second neighbour is tried if the first left the copy on the end frame. For an end on
    // frame 1, the lower one is raised from 0 to 1.
    if (copy->currentFrame() == end) copy->StopAt(std::max(neighbour, 1));
  }
  copy->PlayFrom(end);
  return {end, copy->currentFrame(), copy->isPlaying()};
}

void AnimationWaits::DropWaitsDisplacedBy(const Clip& mc, int end_frame) {
  for (const Ref<Wait>& wait : std::vector(waits_)) {
    const Ref<Clip> clip = wait->clip.lock();
    // Kept are waits of other living clips and of other end frames. Those whose clip is gone are
    // cleared out along the way. The walk is over a copy, since the loop erases from the list.
    if (clip && (clip.get() != &mc || wait->endFrame != end_frame)) continue;
    std::erase(waits_, wait);
    wait->reaction->AnnounceRemoval();
  }
}

void AnimationWaits::Reproduce(const Ending& ending, Clip& mc) {
  // A script that just stops on frame 50 gives Stop here; one that jumps back to 10 and plays
  // gives PlayFrom(10). If the clip plays on from the end frame, nothing is needed.
  if (ending.restsOn == ending.endFrame) {
    if (!ending.playing) mc.Stop();
  } else if (ending.playing) {
    mc.PlayFrom(ending.restsOn);
  } else {
    scene_.GotoAndStop(mc, ending.restsOn);
  }
}

void AnimationWaits::Fire(const Ref<Wait>& wait) {
  const bool once = wait->reaction->repeat() == kOnce;
  // The moves of a replay are not the player's. And a permanent wait whose clip was saved on its
  // end frame has had its run.
  if (registrar_.replaying() || (settings().loadingGame && !once)) return;
  // The queue below holds the reaction, which therefore outlives its wait.
  if (once) std::erase(waits_, wait);
  due_.push_back(wait->reaction);
  if (!frame_end_.active()) frame_end_ = theStage().OnExitFrame([this] { RunDue(); });
}

void AnimationWaits::RunDue() {
  // Those that fall due meanwhile wait for the next frame.
  for (auto count = due_.size(); count > 0; --count) {
    // Taken off the queue before it runs, because a reaction may bring others due.
    const Ref<Reaction> reaction = std::move(due_.front());
    due_.pop_front();
    reaction->Run();
  }
  if (due_.empty()) frame_end_.Cancel();
}

}  // namespace game
