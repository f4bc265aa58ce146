/*
 * Works out where a layer is and how it looks on each frame of its clip. Move gives each shown key
 * a Stretch, which settles its two ends and the way between them once and then answers frame by
 * frame. Elapsed is the share of time gone, Progress eases it, and stance and look are blended by
 * the result. Sway, lift, steering and the anchor come on top, in that order. The moments point
 * into the keys, which must outlive them.
 */
#include "devtools/content/timeline/motion.h"

#include "devtools/content/angles.h"
#include "devtools/content/timeline/way.h"

namespace content {
namespace {

using stage::Matrix;
using stage::Point;

Point Between(Point from, Point to, double share) { return from + (to - from) * share; }

// The stance as seen from outside the anchor. A skew, which a stance cannot hold, is lost.
Stance Outside(const Matrix& anchor, Stance stance) {
  const Matrix m = anchor * TransformOf(stance).ToMatrix();
  stance.at = anchor.Map(stance.at);
  stance.flip = m.a * m.d < m.b * m.c;
  stance.scale = {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
  // Read from the y axis, because a flip mirrors the x axis and would add half a turn there.
  stance.turn = AngleOf({m.d, -m.c});
  return stance;
}

stage::Tint TintOf(const Look& from, const Look& to, double share) {
  const double brightness = std::lerp(from.brightness, to.brightness, share);
  const auto channel = [&](int shift) {
    // Halfway from 255 to 0 at brightness 1 gives 127.5 / 255 = 0.5. Brightness may push a channel
    // above 1, but not past 2.
    const double value = std::lerp(from.tint >> shift & 0xFF, to.tint >> shift & 0xFF, share) / 255;
    return static_cast<float>(std::clamp(value * brightness, 0.0, 2.0));
  };
  return {channel(16), channel(8), channel(0),
          static_cast<float>(std::lerp(from.alpha, to.alpha, share))};
}

// From one key up to the next.
class Stretch {
 public:
  Stretch(const Key& key, const Key* next, const Anchors& anchors)
      : key_(key),
        next_(key.once.move && next ? *next : key),
        anchors_(anchors),
        from_(key.stance),
        to_(next_.stance),
        on_(key.on) {
    // LetGo changes the two ends, so it has to come before the way is laid through them. Two keys
    // on the same part skip it and glide in that part's coordinates, moving along with it.
    if (AnchorName(key_) != AnchorName(next_)) LetGo();
    std::vector<Point> points = {from_.at};
    if (glides()) points.insert(points.end(), key.once.via.begin(), key.once.via.end());
    points.push_back(to_.at);
    way_.emplace(points);
  }

  Moment At(int frame) const {
    const std::optional<Matrix> anchor = Anchor(on_, frame);
    if (!anchor) return {};
    const double share = Progress(frame);
    Moment moment{.key = &key_, .tint = TintOf(key_.look, next_.look, share)};
    moment.still = !glides() && !key_.wave;
    moment.blur =
        std::max(std::round(std::lerp(key_.look.blur, next_.look.blur, share) * 2) / 2, 0.0);

    Stance stance{way_->At(share), Between(from_.pivot, to_.pivot, share),
                  Between(from_.scale, to_.scale, share), std::lerp(from_.turn, to_.turn, share),
                  from_.flip};
    // Taken before the sway, which therefore does not change the step. On a way of 100, going from
    // share 0.2 to 0.25 at scale 0.5 is a step of 5 / 0.5 = 10.
    if (way_->length() > 0 && stance.scale.x != 0) {
      moment.step = std::abs(way_->length() * (Progress(frame + 1) - share) / stance.scale.x);
    }
    if (key_.wave) Sway(frame, stance, moment.tint);
    moment.tint.alpha = std::clamp(moment.tint.alpha, 0.0f, 1.0f);
    if (glides() && (key_.once.arc != 0 || key_.once.steer)) {
      moment.grounded = *anchor * TransformOf(stance).ToMatrix();
      // Steering follows the shape of the way; a jump rises and falls with the time.
      stance.at.y -= Lift(key_.once.steer ? share : Elapsed(frame));
      if (key_.once.steer) stance.turn += Slope(share);
    }
    moment.transform = TransformOf(on_ ? Outside(*anchor, stance) : stance);
    return moment;
  }

 private:
  static std::string AnchorName(const Key& key) { return key.on ? key.on->Text() : ""; }

  bool glides() const { return &next_ != &key_; }

  std::optional<Matrix> Anchor(const Node* on, int frame) const {
    return on ? anchors_(*on, frame) : Matrix{};
  }

  // A glide from one anchor to another takes place in the symbol's own coordinates.
  void LetGo() {
    const std::optional<Matrix> start = Anchor(key_.on, key_.frame);
    const std::optional<Matrix> end = Anchor(next_.on, next_.frame);
    // Without both places there is nothing to convert by, so the layer stays at its start and
    // keeps its anchor.
    if (!start || !end) {
      to_ = from_;
      return;
    }
    if (key_.on) from_ = Outside(*start, from_);
    if (next_.on) to_ = Outside(*end, to_);
    on_ = nullptr;
  }

  double Elapsed(int frame) const {
    if (!glides()) return 0;
    const double elapsed = 1.0 * (frame - key_.frame) / (next_.frame - key_.frame);
    if (!key_.action || !key_.action->travel() || !key_.once.names_action) return elapsed;
    // The glide waits for the part of the action that travels. With travel from 0.2 to 0.7, half
    // the time gives (0.5 - 0.2) / 0.5 = 0.6; up to 0.2 it is 0, from 0.7 on it is 1.
    const auto [start, end] = *key_.action->travel();
    return std::clamp((elapsed - start) / (end - start), 0.0, 1.0);
  }

  double Progress(int frame) const { return glides() ? key_.once.move(Elapsed(frame)) : 0; }

  // A parabola that is 0 at both ends and reaches the whole arc halfway: an arc of 40 gives 30 at
  // a quarter.
  double Lift(double share) const { return key_.once.arc * 4 * share * (1 - share); }

  // What travels to the left is taken to face left, so that it is not turned upside down.
  double Slope(double share) const {
    constexpr double kNearby = 0.01;
    Point heading = way_->At(share + kNearby) - way_->At(share - kNearby);
    heading.y -= Lift(share + kNearby) - Lift(share - kNearby);
    if (heading == Point{}) return 0;
    const bool faces_left = from_.flip || to_.at.x < from_.at.x;
    return AngleOf(faces_left ? heading * -1 : heading);
  }

  void Sway(int frame, Stance& stance, stage::Tint& tint) const {
    const Wave& wave = *key_.wave;
    const double swing = Swing((frame - key_.wave_start) / key_.wave_frames + wave.phase);
    stance.at = stance.at + wave.by * swing;
    stance.turn += wave.turn * swing;
    stance.scale = stance.scale * (1 + wave.scale * swing);
    tint.alpha += static_cast<float>(wave.alpha * swing);
  }

  const Key& key_;
  const Key& next_;  // the key itself when it does not glide
  const Anchors& anchors_;
  Stance from_;
  Stance to_;
  const Node* on_;
  std::optional<Way> way_;
};

}  // namespace

std::vector<Moment> Move(const std::vector<Key>& keys, int frames, const Anchors& anchors) {
  std::vector<Moment> moments(frames);
  for (const Key& key : keys) {
    if (!key.shows()) continue;
    const Key* next = &key == &keys.back() ? nullptr : &key + 1;
    const Stretch stretch(key, next, anchors);
    // Keys have to be in order of frame and lie within the clip. One at 1 followed by one at 11
    // fills 1 to 10; frames under no shown key keep an empty moment.
    for (int frame = key.frame; frame < (next ? next->frame : frames + 1); ++frame) {
      moments[frame - 1] = stretch.At(frame);
    }
  }
  return moments;
}

stage::Transform TransformOf(const Stance& stance) {
  stage::Transform transform{.scaleX = stance.flip ? -stance.scale.x : stance.scale.x,
                             .scaleY = stance.scale.y,
                             .rotation = stance.turn};
  // Puts the pivot on `at`: with scale 2, pivot (10, 0) and `at` (100, 50) the origin is (80, 50),
  // and 80 + 2 * 10 is 100 again.
  const Point origin = stance.at - transform.ToMatrix().Map(stance.pivot);
  transform.x = origin.x;
  transform.y = origin.y;
  return transform;
}

}  // namespace content
