/*
 * Turns parsed YAML into a tree of nodes that remember their file and line. Load makes the root
 * and Read fills it, calling itself for the children; errors from the parser and repeated keys
 * both end in FailAt.
 */
#include <yaml-cpp/yaml.h>

#include "devtools/content/files.h"
#include "devtools/content/source/node.h"

namespace content {

Node Node::Load(const std::filesystem::path& file) {
  Node root = Word("", file);
  root.line_ = 1;
  try {
    root.Read(YAML::Load(ReadFile(file)));
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0.
    FailAt(file, error.mark.line + 1, "this is not YAML: " + error.msg);
  }
  // An empty file counts as a map without entries, so that Entries does not refuse it.
  if (root.kind_ == Kind::kBlank) root.kind_ = Kind::kMap;
  return root;
}

void Node::Read(const YAML::Node& yaml) {
  const auto add_child = [this](const YAML::Node& written) -> Node& {
    Node& child = children_.emplace_back();
    child.file_ = file_;
    child.line_ = written.Mark().line + 1;
    return child;
  };
  if (yaml.IsScalar()) {
    kind_ = Kind::kScalar;
    text_ = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    kind_ = Kind::kList;
    for (const YAML::Node& item : yaml) add_child(item).Read(item);
  } else if (yaml.IsMap()) {
    // Set before the loop, because Find refuses a node that is not a map, and the root starts out
    // as a word.
    kind_ = Kind::kMap;
    for (const auto& entry : yaml) {
      const std::string& key = entry.first.Scalar();
      // Checked here so that a second entry cannot hide behind the first, which is the one Find
      // returns.
      if (const Node* earlier = Find(key)) {
        FailAt(file(), entry.first.Mark().line + 1,
               "`" + key + "` is already given on line " + std::to_string(earlier->line_));
      }
      // Takes its line from the key, so a complaint about a nested value points to where its name
      // stands.
      Node& child = add_child(entry.first);
      child.key_ = key;
      child.Read(entry.second);
    }
  } else {
    kind_ = Kind::kBlank;
  }
}

}  // namespace content
