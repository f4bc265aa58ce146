/*
 * Sorts the flat list of saved reactions into one tree for each step, and tells the replay what it
 * has yet to bring back. The constructor builds all the nodes; later calls add none, so the
 * pointers that Step and Find hand out stay good as long as the plan stands where it is. The
 * replay marks nodes through those pointers, and the checks for unresolved nodes and the list of
 * leftovers read its marks.
 */
#include "game/controllers/saving/replay_plan.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

using Node = ReplayPlan::Node;

// The menu arms it on every new scene, before the restore begins.
bool IsArmedBeforeReplay(const SavedCallbackData& callback) {
  return callback.step == 0 && callback.key == ReactionKey{ReactionType::kOnEvent, "Kitten_miauw"};
}

// The reference holds until another child is added to the same parent, which may move the
// siblings.
Node& FindOrAdd(Node& parent, const ReactionKey& key) {
  Node* const found = parent.Find(key);
  return found ? *found : parent.children.emplace_back(Node{key});
}

void ListLeftovers(const Node& node, std::string& list) {
  if (node.saved && node.armedInRun == 0) {
    if (!list.empty()) list += ", ";
    list += std::string(NameOf(node.key.type)) + " " + node.key.id;
  }
  for (const Node& child : node.children) ListLeftovers(child, list);
}

}  // namespace

std::optional<int> StartFrameIn(std::string_view wait_id) {
  // Without a "#", rfind gives npos and the sum wraps to 0, so the whole id is tried. "gate#12"
  // gives 12; "gate#open", "gate#" and "gate#12a" give nothing, since a number must fill the whole
  // rest.
  const std::string_view start = wait_id.substr(wait_id.rfind('#') + 1);
  int frame = 0;
  const auto [end, error] = std::from_chars(start.begin(), start.end(), frame);
  return error == std::errc() && end == start.end() ? std::optional(frame) : std::nullopt;
}

Node* Node::Find(const ReactionKey& wanted) {
  const auto found = std::ranges::find(children, wanted, &Node::key);
  return found == children.end() ? nullptr : &*found;
}

bool Node::Unresolved() const { return (saved && armedInRun == 0) || HasUnresolvedChild(); }

// Leaves the node itself out: a reaction that is armed already may still have to be run for what
// lies below it.
bool Node::HasUnresolvedChild() const { return std::ranges::any_of(children, &Node::Unresolved); }

std::optional<int> Node::StartFrameOfWaitOn(std::string_view clip_name) const {
  // With the "#", a wait on "door2" is not taken for one on "door".
  const std::string prefix = std::string(clip_name) + "#";
  for (const Node& child : children) {
    if (child.key.type != ReactionType::kOnReachedEndOfAnimation) continue;
    const auto frame = StartFrameIn(child.key.id);
    if (frame && child.key.id.starts_with(prefix) && child.Unresolved()) return frame;
  }
  return std::nullopt;
}

ReplayPlan::ReplayPlan(const LevelSave& save) : steps_(save.step() + 1) {
  for (const SavedCallbackData& callback : save.callbacks) {
    if (IsArmedBeforeReplay(callback)) continue;
    // A step beyond the saved one makes at() throw.
    Node* parent = &steps_.at(callback.step);
    for (const ReactionKey& key : callback.history) parent = &FindOrAdd(*parent, key);
    // Timers that one reaction armed in several runs come back as one: the first to fire.
    Node& node = FindOrAdd(*parent, callback.key);
    // The node may be there already without a record: history A with key B creates A on the way to
    // B, and A's own record, if it comes later, is filled in here.
    if (!node.saved) node.saved = &callback;
  }
}

Node* ReplayPlan::Step(int step) {
  return step >= 0 && step < std::ssize(steps_) ? &steps_[step] : nullptr;
}

std::optional<int> ReplayPlan::FirstUnresolvedStep() const {
  const auto found = std::ranges::find_if(steps_, &Node::Unresolved);
  if (found == steps_.end()) return std::nullopt;
  return static_cast<int>(found - steps_.begin());
}

std::string ReplayPlan::DescribeLeftovers() const {
  std::string list;
  for (const Node& step : steps_) ListLeftovers(step, list);
  return list;
}

}  // namespace game
