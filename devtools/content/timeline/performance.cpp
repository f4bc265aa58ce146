/*
 * Works out the posture of a layer's rig on each frame. The frames that show a rig are first cut
 * into acts, and each act gets a table of action times; the acts are timed from first to last,
 * since a loop may resume where the one before it stopped. At then samples the frame's act, blends
 * in the pose of the next key, and melts in a neighbouring act near the border. Neighbours are
 * reached by address within the vectors, so keys and acts must stay where they are.
 */
#include "devtools/content/timeline/performance.h"

#include "devtools/content/angles.h"

namespace content {
namespace {

// The pictures are those of whichever weighs more.
Posture Melt(const Posture& own, const Posture& other, double share) {
  // A share of 0.7 becomes Mix(other, own, 0.3): the same blend, with the heavier one first.
  return share <= 0.5 ? Mix(own, other, share) : Mix(other, own, 1 - share);
}

// A key continues the running act unless it changes the action, sets a phase or sets another
// speed. Naming the same action again restarts one that plays once, while a loop goes on if its
// speed is the same.
bool GoesOnWith(const Key& key, const Key& started) {
  if (key.action != started.action || key.once.phase) return false;
  if (key.once.speed && key.once.speed != started.once.speed) return false;
  if (!key.once.names_action) return true;
  return key.action->kind() != Action::Kind::kOnce && key.once.speed == started.once.speed;
}

}  // namespace

Performance::Performance(const std::vector<Key>& keys, const std::vector<Moment>& moments,
                         const stage::ClipSymbol& clip)
    : keys_(keys), moments_(moments) {
  for (const stage::Label& label : clip.labels) landmarks_.insert(label.frame);
  for (const stage::Cue& cue : clip.cues) landmarks_.insert(cue.frame);
  FindActs();
  for (Act& act : acts_) {
    if (act.key->action->kind() == Action::Kind::kOnce) {
      TimeOnce(act, &act == &acts_.back() ? nullptr : &act + 1);
    } else {
      TimeLoop(act, act.follows ? &act - 1 : nullptr);
    }
  }
}

void Performance::FindActs() {
  const Key* before = nullptr;
  for (int frame = 1; frame <= std::ssize(moments_); ++frame) {
    const Key* key = moments_[frame - 1].key;
    if (key && key->rig) {
      const bool follows = before && before->rig == key->rig;
      if (follows && (key == before || GoesOnWith(*key, *acts_.back().key))) {
        acts_.back().last = frame;
      } else {
        acts_.push_back({key, frame, frame, follows});
      }
    }
    before = key;
  }
}

// Times count loops: 1.5 is the middle of the second. There is one entry more than frames, because
// TimeAt takes the pace of a frame from the entry after it.
void Performance::TimeLoop(Act& act, const Act* before) const {
  const Action& action = *act.key->action;
  const bool resumes = before && before->key->action == &action;
  double time = act.key->once.phase.value_or(resumes ? before->TimeAt(act.first) : 0);
  for (int frame = act.first; frame <= act.last + 1; ++frame) {
    act.times.push_back(time);
    const std::optional<double> step = moments_[std::min(frame, act.last) - 1].step;
    if (act.rests()) {
      time += 1.0 / act.LoopFrames();
    } else if (step && action.stride() > 0) {
      // One loop covers the stride times the rig's size: with a stride of 2 and a size of 50, a
      // step of 10 is 10 / 100 of a loop.
      time += act.speed() * *step / (action.stride() * act.key->rig->size());
    } else {
      time += act.speed() / action.frames();
    }
  }
}

void Performance::TimeOnce(Act& act, const Act* after) const {
  const Action& action = *act.key->action;
  const Key* next = KeyAfter(*act.key);
  const bool cut_short = act.last < std::ssize(moments_);
  const int shown = act.last + 1 - act.first;
  int length = cut_short ? std::min(action.frames(), shown) : action.frames();
  // With another act right behind it, the action is fitted to the frames it has. Otherwise one
  // that travels during a glide is fitted to the span up to the next key, the same span by which
  // the layer's glide is timed.
  if (after && after->first == act.last + 1) {
    length = shown;
  } else if (next && action.travel() && act.key->once.move) {
    length = next->frame - act.key->frame;
  }
  const double start = act.key->once.phase.value_or(0);
  for (int elapsed = 0; elapsed <= shown; ++elapsed) {
    act.times.push_back(start + (1 - start) * act.speed() * elapsed / length);
  }
}

int Performance::Act::LoopFrames() const {
  return std::max(static_cast<int>(std::lround(key->action->frames() / speed())), 1);
}

// Outside its own frames an act runs on at the pace of its nearest end.
double Performance::Act::TimeAt(int frame) const {
  const int nearest = std::clamp(frame, first, last) - first;
  // In an act from 5 to 10, frame 12 lies two paces past the entry of frame 10, and frame 3 two
  // paces before that of frame 5.
  return times[nearest] + (times[nearest + 1] - times[nearest]) * (frame - first - nearest);
}

const Performance::Act& Performance::ActAt(int frame) const {
  return *std::ranges::lower_bound(acts_, frame, {}, &Act::last);
}

const Key* Performance::KeyAfter(const Key& key) const {
  return &key == &keys_.back() ? nullptr : &key + 1;
}

double Performance::ShareOfPrevious(const Act& act, int frame) const {
  const int length = std::min(act.key->once.blend, act.last + 1 - act.first);
  if (!act.follows || act.rests() || frame >= act.first + length) return 0;
  // A blend of 4 frames takes Smooth of 1/5 to 4/5, so the first frame already moves towards the
  // new act. A rest is left out, since the act before it does the melting.
  return 1 - Smooth((frame - act.first + 1.0) / (length + 1));
}

// The melting into a rest stays clear of frames on which the clip is likely to stand.
double Performance::ShareOfNext(const Act& act, int frame) const {
  if (&act == &acts_.back()) return 0;
  const Act& next = *(&act + 1);
  if (!next.follows || !next.rests()) return 0;
  int start = std::max(next.first - next.key->once.blend - 1, act.first);
  if (const auto landmark = landmarks_.lower_bound(next.first); landmark != landmarks_.begin()) {
    start = std::max(start, *std::prev(landmark));
  }
  // With a blend of 4 and a rest from frame 20, start is 15 and frames 16 to 19 take 1/5 to 4/5. A
  // landmark at 17 moves start there and leaves 18 and 19.
  return frame > start ? Smooth(1.0 * (frame - start) / (next.first - start)) : 0;
}

double Performance::ShareOfNextPose(int frame) const {
  constexpr int kBrief = 6;
  const Key& key = *moments_[frame - 1].key;
  const Key* next = KeyAfter(key);
  if (!next || next->rig != key.rig || next->pose == key.pose) return 0;
  const int length = next->frame - key.frame;
  if (key.once.move) return key.once.move(1.0 * (frame - key.frame) / length);

  // Without a `move`, a pose must not creep into the next scene's during a long wait.
  const bool same_scene = landmarks_.upper_bound(key.frame) == landmarks_.upper_bound(next->frame);
  const bool deliberate =
      key.once.names_pose && (length <= 2 * kBrief || (same_scene && !key.pose.empty()));
  if (!deliberate && landmarks_.contains(next->frame)) return 0;
  // A change that is not deliberate waits for the last 6 frames: three frames before the next key
  // the share is Smooth(0.5).
  const int glide = deliberate ? length : std::min(length, kBrief);
  return Smooth(std::max(1 - 1.0 * (next->frame - frame) / glide, 0.0));
}

// The act at that time, under the pose of that frame.
Posture Performance::Sample(const Act& act, double time, int frame) const {
  // A neighbour that melts in is asked for frames outside its own. It keeps the pose of its
  // nearest frame while its time runs on.
  frame = std::clamp(frame, act.first, act.last);
  const Moment& moment = moments_[frame - 1];
  const Rig& rig = *moment.key->rig;
  const Posture plain = act.key->action->At(time);
  const stage::Matrix to_rig =
      (moment.transform.ToMatrix() * stage::Matrix::Scaling(rig.size(), rig.size())).Inverse();
  const auto posed = [&](const Key& key) {
    return key.pose.empty() ? plain : rig.skeleton().Solve(Posed(plain, key.pose, to_rig));
  };
  const double share = ShareOfNextPose(frame);
  if (share == 0) return posed(*moment.key);
  return rig.skeleton().Solve(Mix(posed(*moment.key), posed(*KeyAfter(*moment.key)), share));
}

Posture Performance::At(int frame) const {
  const Act& act = ActAt(frame);
  Posture posture = Sample(act, act.TimeAt(frame), frame);
  const auto melt = [&](const Act& other, double share) {
    const Posture its = Sample(other, other.TimeAt(frame), frame);
    posture = act.key->rig->skeleton().Solve(Melt(posture, its, share));
  };
  if (const double share = ShareOfPrevious(act, frame); share > 0) melt(*(&act - 1), share);
  if (const double share = ShareOfNext(act, frame); share > 0) melt(*(&act + 1), share);
  return posture;
}

std::optional<int> Performance::RestAt(int frame) const {
  const Act& act = ActAt(frame);
  const Moment& moment = moments_[frame - 1];
  const bool touches =
      std::ranges::any_of(moment.key->pose, [](const auto& entry) { return entry.second.touches; });
  // In these cases the posture depends on more than the place in the loop, or there is no loop to
  // run.
  if (!act.rests() || act.LoopFrames() == 1 || moment.grounded || (touches && !moment.still) ||
      ShareOfNext(act, frame) != 0 || ShareOfNextPose(frame) != 0) {
    return std::nullopt;
  }
  // Frame 20 of a rest from 5 with a loop of 12 is 15 % 12 = 3, which is also its index in LoopAt.
  return (frame - act.first) % act.LoopFrames();
}

std::vector<Posture> Performance::LoopAt(int frame) const {
  const Act& act = ActAt(frame);
  std::vector<Posture> loop;
  for (int index = 0; index < act.LoopFrames(); ++index) {
    loop.push_back(Sample(act, act.times.front() + 1.0 * index / act.LoopFrames(), frame));
  }
  return loop;
}

}  // namespace content
