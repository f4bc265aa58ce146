/*
 * Reads an action's keys and waves, and works out its posture at a given time. At brings the time
 * into the range of the keys, blends the two keys around it, lays the waves on top and has the
 * skeleton solve the result. The keys must be sorted, and a loop must end with a copy of its first
 * key one round later. The action points to the skeleton of its rig, so the rig must outlive it.
 */
#include "devtools/content/rig/action.h"

#include "devtools/content/angles.h"
#include "devtools/content/rig/rig.h"

namespace content {

Action::Action(const Node& definition, const Rig& rig) : skeleton_(&rig.skeleton()) {
  definition.Allow({"rest", "cycle", "once", "stride", "travel", "ease", "keys", "waves"});
  // The kind comes first, because ReadKeys closes the round only for loops.
  ReadKind(definition);
  ReadKeys(definition, rig);
  if (const Node* ease = definition.Find("ease")) linear_ = ease->Choice({"smooth", "linear"}) == 1;
  for (const Node& wave : definition.EntriesOf("waves")) {
    wave.Allow({"turn", "x", "y", "scale", "alpha", "times", "phase"});
    waves_.push_back({rig.PartNamed(wave.Key()), wave.NumberOr("times", 1), Wave::Read(wave)});
  }
}

Action::Action(Posture held, const Rig& rig)
    : skeleton_(&rig.skeleton()), keys_{{0, std::move(held)}} {}

void Action::ReadKind(const Node& definition) {
  int given = 0;
  for (const auto& [word, kind] :
       {std::pair{"rest", Kind::kRest}, {"cycle", Kind::kCycle}, {"once", Kind::kOnce}}) {
    if (const Node* length = definition.Find(word)) {
      kind_ = kind;
      frames_ = std::max(length->Whole(), 1);
      ++given;
    }
  }
  if (given != 1) definition.Fail("give an action one of `rest`, `cycle` and `once`");
  if (const Node* stride = definition.Find("stride")) stride_ = stride->Positive();
  if (const Node* travel = definition.Find("travel")) {
    const auto [start, end] = travel->Pair();
    if (start < 0 || end <= start || end > 1) travel->Fail("`travel` lies between 0 and 1");
    travel_ = {start, end};
  }
}

void Action::ReadKeys(const Node& definition, const Rig& rig) {
  for (const Node& key : definition.EntriesOf("keys")) {
    const double time = key.Key().Number();
    if (time < 0 || time > 1) key.Fail("the keys of an action lie at times from 0 to 1");
    // "0.50" after "0.5" replaces it, as when a rig overrides a key of the one it is like.
    std::erase_if(keys_, [&](const Key& other) { return other.time == time; });
    keys_.push_back({time, rig.PostureOf(rig.ReadPose(key))});
  }
  if (keys_.empty()) keys_.push_back({0, rig.PostureOf({})});
  std::ranges::sort(keys_, {}, &Key::time);
  // Keys at 0.25 and 0.75 get a closing key at 1.25. Keys at both 0 and 1 already span a round and
  // get none.
  if (kind_ != Kind::kOnce && keys_.back().time < keys_.front().time + 1) {
    keys_.push_back({keys_.front().time + 1, keys_.front().posture});
  }
}

Posture Action::At(double time) const {
  // Keeps a picture from changing a frame late through a rounding error.
  constexpr double kNudge = 1e-9;
  const double start = keys_.front().time;
  // With a first key at 0.25, a loop takes 0.1 to 1.1, between the last key and the closing one,
  // and 2.3 to 0.3.
  time =
      kind_ == Kind::kOnce ? std::clamp(time, 0.0, 1.0) : time - std::floor(time - start + kNudge);
  const auto next = std::ranges::upper_bound(keys_, time + kNudge, {}, &Key::time);
  // Before the first key or after the last, that key holds. Between therefore has a key on both
  // sides, and Tangent has at least one span.
  Posture posture = next == keys_.begin() ? keys_.front().posture
                    : next == keys_.end() ? keys_.back().posture
                                          : Between(next - keys_.begin() - 1, time);
  for (const auto& [part, times, wave] : waves_) {
    const double swing = Swing(time * times + wave.phase);
    const double scale = 1 + wave.scale * swing;
    Change{wave.turn * swing, wave.by * swing, {scale, scale}}.ApplyTo(posture[part]);
    posture[part][Joint::kAlpha] += wave.alpha * swing;
  }
  // Blending and waves change the two descriptions of a joint separately, so they must be made to
  // agree again.
  return skeleton_->Solve(std::move(posture));
}

Posture Action::Between(std::size_t key, double time) const {
  const double length = keys_[key + 1].time - keys_[key].time;
  const double t = (time - keys_[key].time) / length;
  Posture posture = Mix(keys_[key].posture, keys_[key + 1].posture, linear_ ? t : Smooth(t));
  if (linear_) return posture;
  for (std::size_t part = 0; part < posture.size(); ++part) {
    for (int channel = 0; channel < Joint::kChannels; ++channel) {
      // The tangent part of a cubic Hermite curve. It is 0 at t = 0 and t = 1, so the keys
      // themselves are met exactly.
      posture[part].values[channel] +=
          length * t * (1 - t) *
          ((1 - t) * Tangent(key, part, channel) - t * Tangent(key + 1, part, channel));
    }
  }
  return posture;
}

double Action::Slope(std::size_t key, std::size_t part, int channel) const {
  const Key& from = keys_[key];
  const Key& to = keys_[key + 1];
  return (to.posture[part].values[channel] - from.posture[part].values[channel]) /
         (to.time - from.time);
}

// The harmonic mean of the slopes on either side never lets the curve overshoot a key.
double Action::Tangent(std::size_t key, std::size_t part, int channel) const {
  const std::size_t spans = keys_.size() - 1;
  // An action that runs once starts and ends at rest. In a loop the spans wrap around, so the
  // first key and its closing copy get the same tangent and the seam does not show.
  if (kind_ == Kind::kOnce && key % spans == 0) return 0;
  const double before = Slope((key + spans - 1) % spans, part, channel);
  const double after = Slope(key % spans, part, channel);
  // Slopes of 2 and 6 give 24 / 8 = 3. Where the direction turns, or one side is flat, the tangent
  // is 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace content
