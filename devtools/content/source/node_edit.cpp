/*
 * Changes node trees in place: overlays one map on another, wraps a value in a map and fills in
 * $NAME placeholders. Changes to entries start from Edit, whose pointer leads into children_ and
 * may not outlast the next added or erased entry.
 */
#include <algorithm>

#include "devtools/content/source/node.h"

namespace content {
namespace {

// The value with the longest name that the text starts with.
const Node* ValueNamedBy(std::string_view text, const Node& values) {
  const Node* best = nullptr;
  for (const Node& value : values.Entries()) {
    if (!text.starts_with(value.key())) continue;
    // With values `w` and `wide`, "$wide" must take `wide` and not `w` followed by "ide".
    if (!best || value.key().size() > best->key().size()) best = &value;
  }
  return best;
}

void SubstituteIn(std::string& text, const Node& values) {
  for (std::size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
    const Node* value = ValueNamedBy(std::string_view(text).substr(at + 1), values);
    if (value) text.replace(at, value->key().size() + 1, value->Text());
    // Steps over what was put in, so a $ inside a value is left alone and cannot keep the loop
    // going. A $ that names nothing stays as text.
    at += value ? value->Text().size() : 1;
  }
}

}  // namespace

Node* Node::Edit(std::string_view key) { return const_cast<Node*>(Find(key)); }

void Node::Set(const Node& entry) {
  if (Node* present = Edit(entry.key_)) {
    *present = entry;
  } else {
    children_.push_back(entry);
  }
}

// Goes deeper only where both sides are maps; lists and words are replaced whole. {a: {x: 1, y:
// 2}} with {a: {y: 3}} gives {a: {x: 1, y: 3}}.
void Node::Merge(const Node& other) {
  for (const Node& entry : other.Entries()) {
    Node* present = Edit(entry.key_);
    if (present && present->IsMap() && entry.IsMap()) {
      present->Merge(entry);
    } else {
      Set(entry);
    }
  }
}

void Node::Erase(std::string_view key) {
  std::erase_if(children_, [&](const Node& entry) { return entry.key_ == key; });
}

void Node::Nest(std::string key) {
  // Copied before anything changes. The outer node keeps its own key and place; the copy gets the
  // new key.
  Node value = *this;
  value.key_ = std::move(key);
  kind_ = Kind::kMap;
  text_.clear();
  children_ = {std::move(value)};
}

void Node::Substitute(const Node& values) {
  SubstituteIn(key_, values);
  // A text that is nothing but $NAME becomes the value itself, which may be a list or a map, and
  // takes over its place in the source. Only the key is kept.
  if (const Node* whole = text_.starts_with('$') ? values.Find(text_.substr(1)) : nullptr) {
    std::string key = std::move(key_);
    *this = *whole;
    key_ = std::move(key);
    return;
  }
  SubstituteIn(text_, values);
  for (Node& child : children_) child.Substitute(values);
}

}  // namespace content
