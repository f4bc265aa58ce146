/*
 * Builds a rig from a line of definitions and answers for its poses and actions by name. The
 * constructor merges the definitions, reads the parts into the skeleton and the plain posture,
 * then sorts them with parents first. PostureOf needs all of that, as it lays a pose over the
 * plain posture and solves it. Actions are made when first asked for and kept.
 */
#include "devtools/content/rig/rig.h"

#include "devtools/content/picture/drawings.h"

namespace content {
namespace {

std::string NamesIn(const std::vector<Node>& entries) {
  std::vector<std::string> names;
  for (const Node& entry : entries) names.push_back(entry.key());
  return names.empty() ? "none" : Listed(names);
}

const Node* FindIn(const Node& rig, std::string_view section, const std::string& name) {
  const Node* map = rig.Find(section);
  return map ? map->Find(name) : nullptr;
}

// Writes out each `arm: -10` as `arm: {turn: -10}`, so that poses can be merged value by value.
void SpellOutTurns(Node& pose) {
  if (!pose.IsMap()) return;
  for (const Node& change : pose.Entries()) {
    if (change.IsNumber()) pose.Edit(change.key())->Nest("turn");
  }
}

}  // namespace

Rig::Rig(const std::vector<const Node*>& ancestry, Drawings& drawings)
    : drawings_(drawings), definition_(*ancestry.back()) {
  // The copy keeps the key of the last definition for use in messages, but starts out empty.
  // Merging then runs from first to last, so later definitions win.
  for (const Node& entry : ancestry.back()->Entries()) definition_.Erase(entry.key());
  for (const Node* ancestor : ancestry) Inherit(*ancestor);
  if (const Node* colours = definition_.Find("colours")) colours_ = ReadColours(*colours);
  if (const Node* size = definition_.Find("size")) size_ = size->Positive();
  ReadParts();
  SortParts();
}

void Rig::Inherit(Node definition) {
  definition.Allow({"like", "art", "colours", "size", "parts", "poses", "actions"});
  if (const Node* art = definition.Find("art")) {
    auto place = art_.begin();
    // Files go to the front in their own order: after a and b, a definition with c gives c, a, b.
    // DrawingNamed takes the first match, so later definitions win here too.
    for (const Node* file : art->OneOrMore()) place = art_.insert(place, *file) + 1;
  }
  for (const Node& pose : definition.EntriesOf("poses")) {
    // This must come before the merge, or a bare number would not combine with the other values
    // that an earlier definition gives the same part.
    SpellOutTurns(*definition.Edit("poses")->Edit(pose.key()));
  }
  for (const Node& action : definition.EntriesOf("actions")) {
    const auto kinds = {"rest", "cycle", "once"};
    if (!FindIn(definition_, "actions", action.key())) continue;
    if (std::ranges::none_of(kinds, [&](const char* kind) { return action.Find(kind); })) continue;
    // A new kind replaces the old one. If `cycle` stayed beside a new `once`, the action would
    // have two kinds and be refused. An action that names no kind keeps the one it inherits.
    for (const char* kind : kinds) definition_.Edit("actions")->Edit(action.key())->Erase(kind);
  }
  definition_.Merge(definition);
}

void Rig::ReadParts() {
  const std::vector<Node>& parts = definition_.Get("parts").Entries();
  // All names are entered first, so that `on` and `above` can name a part that comes later in the
  // list.
  for (const Node& part : parts) skeleton_.parts.push_back({part.key()});
  for (const Node& source : parts) {
    source.Allow(
        {"show", "on", "at", "turn", "scale", "alpha", "above", "bend", "ground", "colours"});
    // `plain_` gains one joint at the end of each round, so its size is the index of the part
    // being read.
    const int index = static_cast<int>(plain_.size());
    Part& part = skeleton_.parts[index];
    if (const Node* on = source.Find("on"); on && !on->IsNone()) part.parent = PartNamed(*on);
    if (const Node* ground = source.Find("ground")) part.ground = ground->Flag();
    if (const Node* colours = source.Find("colours")) part.colours = ReadColours(*colours);
    // The parent is already set here, as ReadChange looks at it for a part that reaches.
    Change change = ReadChange(source, index);
    if (const Node* at = source.Find("at")) change.by = at->Pair();
    change.ApplyTo(plain_.emplace_back());
  }
}

void Rig::SortParts() {
  std::vector<Part>& parts = skeleton_.parts;
  std::vector<std::size_t> depths(parts.size());
  for (std::size_t part = 0; part < parts.size(); ++part) {
    for (int up = parts[part].parent; up != kNoPart; up = parts[up].parent) {
      parts[part].ground = parts[part].ground || parts[up].ground;
      // Without a circle, a part has fewer parts above it than there are parts in all: three parts
      // allow a depth of 2 at most. A walk that goes on past the count must be going round.
      if (++depths[part] > parts.size()) {
        definition_.Get("parts").Get(parts[up].name).Fail("this part hangs on itself");
      }
    }
    skeleton_.parents_first.push_back(static_cast<int>(part));
  }
  // Parts of equal depth keep the order in which they are listed.
  std::ranges::stable_sort(skeleton_.parents_first, {}, [&](int part) { return depths[part]; });
}

int Rig::PartNamed(const Node& name) const {
  const auto found = std::ranges::find(skeleton_.parts, name.Text(), &Part::name);
  if (found == skeleton_.parts.end()) {
    name.Fail("`" + definition_.key() + "` has no part `" + name.Text() + "`; it has " +
              NamesIn(definition_.EntriesOf("parts")));
  }
  return static_cast<int>(found - skeleton_.parts.begin());
}

const Drawing* Rig::DrawingNamed(const Node& name) const {
  // A null drawing still counts as a change and replaces the one shown, while a pose without
  // `show` leaves it alone.
  if (name.IsNone()) return nullptr;
  if (NamesPicture(name)) return &drawings_.Get(name);
  for (const Node& file : art_) {
    if (const Drawing* drawing = drawings_.Find(file, name.Text())) return drawing;
  }
  name.Fail("the `art` of `" + definition_.key() + "` has no picture `" + name.Text() + "`");
}

// The pose as one map from parts to changes.
Node Rig::Flatten(const Node& pose, int depth) const {
  constexpr int kDeepest = 32;
  // Each `like`, list item and name goes one level deeper, so a circle is bound to end here.
  if (depth > kDeepest) pose.Fail("`like` goes round in a circle here");
  Node flat;
  if (pose.IsMap()) {
    if (const Node* like = pose.Find("like")) flat = Flatten(*like, depth + 1);
    Node own = pose;
    own.Erase("like");
    // With `like` giving an arm both `turn` and `by`, an own `arm: 20` must become `{turn: 20}`
    // first, so that it replaces the turn and keeps the `by`.
    SpellOutTurns(own);
    flat.Merge(own);
  } else if (pose.IsList()) {
    // Later items win over earlier ones, value by value.
    for (const Node& item : pose.Items()) flat.Merge(Flatten(item, depth + 1));
  } else if (const Node* named = FindIn(definition_, "poses", pose.Text())) {
    flat = Flatten(*named, depth + 1);
  } else if (!pose.IsNone()) {
    pose.Fail("`" + definition_.key() + "` has no pose `" + pose.Text() + "`; it has " +
              NamesIn(definition_.EntriesOf("poses")));
  }
  return flat;
}

Pose Rig::ReadPose(const Node& source) const {
  Pose pose;
  const Node flat = Flatten(source, 0);
  for (const Node& change : flat.Entries()) {
    change.Allow({"turn", "by", "scale", "alpha", "show", "above", "reach", "touch", "bend"});
    const int part = PartNamed(change.Key());
    pose[part] = ReadChange(change, part);
  }
  return pose;
}

Change Rig::ReadChange(const Node& source, int part) const {
  Change change{.turn = source.NumberOr("turn", 0), .alpha = source.NumberOr("alpha", 1)};
  if (const Node* by = source.Find("by")) change.by = by->Pair();
  if (const Node* scale = source.Find("scale")) change.scale = scale->Scale();
  if (const Node* show = source.Find("show")) change.drawing = DrawingNamed(*show);
  // Choice gives the index of the word, so 0 becomes -1 and 1 stays 1.
  if (const Node* bend = source.Find("bend")) change.bend = bend->Choice({"-1", "1"}) * 2 - 1;
  if (const Node* above = source.Find("above")) {
    change.above = above->IsNone() ? kNoPart : PartNamed(*above);
  }
  for (const std::string_view word : {"reach", "touch"}) {
    const Node* target = source.Find(word);
    // `none` leaves the reach unset, which lets a pose drop one that it takes over from another.
    if (!target || target->IsNone()) continue;
    const int parent = skeleton_.parts[part].parent;
    // Skeleton::Solve turns the parent and the part above it without checking that they exist, so
    // this must hold for each reach.
    if (parent == kNoPart || skeleton_.parts[parent].parent == kNoPart) {
      target->Fail("only a part with two parts above it can reach");
    }
    change.reach = target->Pair();
    // When both words are given, `touch` comes last and wins.
    change.touches = word == "touch";
  }
  return change;
}

Posture Rig::PostureOf(const Pose& pose) const { return skeleton_.Solve(Posed(plain_, pose)); }

const Action& Rig::ActionNamed(const Node* name) const {
  // No name and `none` both stand for the plain posture, which is kept under the empty text.
  const std::string text = name && !name->IsNone() ? name->Text() : "";
  if (const auto known = actions_.find(text); known != actions_.end()) return known->second;
  // An action comes before a pose of the same name. A pose becomes an action that holds it for one
  // frame.
  if (const Node* action = FindIn(definition_, "actions", text)) {
    return actions_.try_emplace(text, *action, *this).first->second;
  }
  if (!text.empty() && !FindIn(definition_, "poses", text)) {
    name->Fail("`" + definition_.key() + "` has no action or pose `" + text +
               "`; its actions are " + NamesIn(definition_.EntriesOf("actions")));
  }
  const Pose pose = text.empty() ? Pose{} : ReadPose(*name);
  return actions_.try_emplace(text, PostureOf(pose), *this).first->second;
}

}  // namespace content
