#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "devtools/content/timeline/key.h"

namespace content {

// Where a layer is on one frame, and how it looks.
struct Moment {
  const Key* key = nullptr;  // null while it shows nothing
  stage::Transform transform;
  stage::Tint tint;
  double blur = 0;
  // During an arc or a steered glide: where it would be without.
  std::optional<stage::Matrix> grounded;
  // While it is under way: how far it goes before the next frame, in its own units.
  std::optional<double> step;
  bool still = true;  // neither gliding nor waving
};

// The place of the part that an `on` names. Nothing while that rig is not shown.
using Anchors = std::function<std::optional<stage::Matrix>(const Node& on, int frame)>;

// A moment for each frame; the first is frame 1.
std::vector<Moment> Move(const std::vector<Key>& keys, int frames, const Anchors& anchors);

stage::Transform TransformOf(const Stance& stance);

}  // namespace content
