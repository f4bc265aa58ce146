/*
 * Lays the changes of a pose over joints, updating both descriptions of each joint together.
 */
#include "devtools/content/rig/pose.h"

namespace content {

using enum Joint::Channel;

void Change::ApplyTo(Joint& joint) const {
  if (reach) {
    // A joint that was not fully held starts from a lie of 0, so `turn` becomes its angle in the
    // rig; one already held turns on from its present lie.
    if (joint[kHold] < 1) joint[kLie] = 0;
    joint[kHold] = 1;
    joint[kReachX] = reach->x;
    joint[kReachY] = reach->y;
  } else {
    joint[kReachX] += by.x;
    joint[kReachY] += by.y;
  }
  joint[kTurn] += turn;
  joint[kLie] += turn;
  joint[kX] += by.x;
  joint[kY] += by.y;
  joint[kScaleX] *= scale.x;
  joint[kScaleY] *= scale.y;
  joint[kAlpha] *= alpha;
  joint.drawing = drawing.value_or(joint.drawing);
  joint.above = above.value_or(joint.above);
  joint.bend = bend.value_or(joint.bend);
}

Posture Posed(Posture posture, const Pose& pose, const stage::Matrix& symbol_to_rig) {
  for (auto [part, change] : pose) {
    if (change.touches) change.reach = symbol_to_rig.Map(*change.reach);
    change.ApplyTo(posture[part]);
  }
  return posture;
}

}  // namespace content
