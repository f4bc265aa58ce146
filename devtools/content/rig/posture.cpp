/*
 * Blends postures, bends limbs towards their targets, and works out the matrices and the drawing
 * order of the parts. Solve first turns each reaching part and the two above it, then rewrites
 * where the other joints stand. It walks the parts with parents first, since a part's place
 * depends on all those above it.
 */
#include "devtools/content/rig/posture.h"

#include <numeric>

#include "devtools/content/angles.h"

namespace content {
namespace {

using enum Joint::Channel;
using stage::Matrix;
using stage::Point;

Point Offset(const Joint& joint) { return {joint[kX], joint[kY]}; }
Matrix Scaling(const Joint& joint) { return Matrix::Scaling(joint[kScaleX], joint[kScaleY]); }

Matrix InParent(const Joint& joint) {
  return Matrix::Translation(Offset(joint)) * Matrix::Rotation(joint[kTurn]) * Scaling(joint);
}

Matrix ParentToRig(const Skeleton& skeleton, const Posture& posture, int part) {
  const int parent = skeleton.parts[part].parent;
  if (parent == kNoPart) return {};
  return ParentToRig(skeleton, posture, parent) * InParent(posture[parent]);
}

void TurnTowards(Joint& joint, double turn, double share) {
  // Takes the short way round: from 170 to -170 the difference of -340 becomes 20.
  joint[kTurn] += std::remainder(turn - joint[kTurn], 360) * share;
}

// The fold of the middle joint is found by halving, which also serves for stretched parts and
// leaves a limb straight when the target is too far away.
void Reach(Joint& upper, Joint& lower, const Joint& end, Point target) {
  const Point lower_bone = Scaling(lower).Map(Offset(end));
  // The turn of the lower joint that puts both bones in one line; `bend` picks the side to which
  // the limb folds away from it.
  const double straight = AngleOf(Offset(lower)) - AngleOf(lower_bone);
  const auto tip = [&](double fold) {
    const Point bone = Matrix::Rotation(straight + end.bend * fold).Map(lower_bone);
    return Scaling(upper).Map(Offset(lower) + bone);
  };
  const Point way = target - Offset(upper);
  // Only the distance matters here, as the upper joint can still turn. For two bones of 100 and a
  // target 100 away, the tip is 141 away at a fold of 90, then 77 at 135, and the search closes in
  // on 120. Each step halves, so the fold stays between 0 and 180.
  double fold = 90;
  for (double step = 45; step > 1e-3; step /= 2) {
    fold += tip(fold).Length() > way.Length() ? step : -step;
  }
  const double hold = std::min(end[kHold], 1.0);
  TurnTowards(lower, straight + end.bend * fold, hold);
  TurnTowards(upper, AngleOf(way) - AngleOf(tip(fold)), hold);
}

}  // namespace

Posture Mix(Posture from, const Posture& to, double share) {
  for (std::size_t part = 0; part < from.size(); ++part) {
    Joint& joint = from[part];
    // A joint that is not held has no fold to keep, so it takes the side of the posture it is
    // about to reach in.
    if (joint[kHold] == 0) joint.bend = to[part].bend;
    for (int channel = 0; channel < kChannels; ++channel) {
      joint.values[channel] = std::lerp(joint.values[channel], to[part].values[channel], share);
    }
  }
  return from;
}

Posture Skeleton::Solve(Posture posture) const {
  for (const int part : parents_first) {
    Joint& end = posture[part];
    if (end[kHold] <= 0) continue;
    const int lower = parts[part].parent;
    const int upper = parts[lower].parent;
    // Reach works in the coordinates that the upper part hangs in, so the target is brought there
    // from the rig.
    const Matrix from_rig = ParentToRig(*this, posture, upper).Inverse();
    Reach(posture[upper], posture[lower], end, from_rig.Map(Point{end[kReachX], end[kReachY]}));
    // The lie is an angle in the rig. It can become a turn only after Reach, which has just moved
    // the parents.
    const Matrix lying = ParentToRig(*this, posture, part).Inverse() * Matrix::Rotation(end[kLie]);
    TurnTowards(end, AngleOf({lying.a, lying.b}), std::min(end[kHold], 1.0));
  }
  const std::vector<Matrix> matrices = Matrices(posture);
  for (const int part : parents_first) {
    Joint& joint = posture[part];
    // A fully held joint keeps its target, even one too far away to touch. The others record where
    // they now stand, and their turn leads again.
    if (joint[kHold] >= 1) continue;
    const Matrix lying = ParentToRig(*this, posture, part) * Matrix::Rotation(joint[kTurn]);
    joint[kHold] = 0;
    joint[kReachX] = matrices[part].tx;
    joint[kReachY] = matrices[part].ty;
    joint[kLie] = AngleOf({lying.a, lying.b});
  }
  return posture;
}

std::vector<Matrix> Skeleton::Matrices(const Posture& posture) const {
  std::vector<Matrix> matrices(parts.size());
  for (const int part : parents_first) {
    const int parent = parts[part].parent;
    matrices[part] = (parent == kNoPart ? Matrix{} : matrices[parent]) * InParent(posture[part]);
  }
  return matrices;
}

std::vector<int> Skeleton::Order(const Posture& posture) const {
  // A part that is `above` another sorts like a word that starts with the other's word.
  std::vector<std::vector<int>> words(parts.size());
  std::vector<int> order(parts.size());
  std::iota(order.begin(), order.end(), 0);
  for (const int part : order) {
    std::vector<int>& word = words[part];
    // The check for repeats ends the walk when parts are above each other in a circle. With part 0
    // above part 2, the words are 2 0, 1 and 2, and the order is 1, 2, 0.
    for (int below = part; below != kNoPart && std::ranges::count(word, below) == 0;
         below = posture[below].above) {
      word.insert(word.begin(), below);
    }
  }
  std::ranges::stable_sort(order, [&](int a, int b) { return words[a] < words[b]; });
  return order;
}

}  // namespace content
