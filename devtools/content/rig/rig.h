#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/content/rig/action.h"
#include "devtools/content/rig/pose.h"
#include "devtools/content/source/node.h"

namespace content {

class Drawings;

// A jointed figure. Its poses and actions are read when they are first asked for.
class Rig {
 public:
  // Takes the rig's definition last, after those that it is like.
  Rig(const std::vector<const Node*>& ancestry, Drawings& drawings);
  Rig(const Rig&) = delete;

  const Node& definition() const { return definition_; }
  const Skeleton& skeleton() const { return skeleton_; }
  const Colours& colours() const { return colours_; }
  double size() const { return size_; }

  int PartNamed(const Node& name) const;
  // Takes a pose, its name, or a list of them.
  Pose ReadPose(const Node& pose) const;
  Posture PostureOf(const Pose& pose) const;
  // An action, or a pose that is held. Without a name, the parts as they are listed.
  const Action& ActionNamed(const Node* name) const;

 private:
  void Inherit(Node definition);
  void ReadParts();
  void SortParts();
  const Drawing* DrawingNamed(const Node& name) const;
  Node Flatten(const Node& pose, int depth) const;
  Change ReadChange(const Node& change, int part) const;

  Drawings& drawings_;
  Node definition_;
  std::vector<Node> art_;  // in the order of searching
  Colours colours_;
  double size_ = 1;
  Skeleton skeleton_;
  Posture plain_;
  mutable std::map<std::string, Action> actions_;
};

}  // namespace content
