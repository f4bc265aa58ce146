/*
 * Collects the definitions of one package and of the shared folder kCast, and resolves references
 * between them. Sources sorts files into symbols and rigs as it is built; Definitions stores their
 * entries by name, with a prefix for those from kCast. Unreadable files and repeated names do not
 * stop the loading. They come up when a lookup meets them. Expand follows `like` through Ancestry
 * and folds the line of ancestors into one definition.
 */
#include "devtools/content/source/sources.h"

#include <algorithm>

#include "devtools/content/files.h"

namespace content {

namespace fs = std::filesystem;

namespace {

bool LiesIn(const fs::path& file, const fs::path& folder) {
  // The slash keeps a folder `lamp` from claiming files in `lamps`. This compares text, so both
  // paths must be spelled the same way.
  return file.string().starts_with(folder.string() + "/");
}

}  // namespace

void Definitions::AddFile(const fs::path& file) {
  try {
    const Node document = Node::Load(file);
    for (const Node& entry : document.Entries()) by_name_.emplace(NameOf(entry), entry);
  } catch (const stage::Error& error) {
    // Kept for Get, so that one broken file does not block work that needs nothing from it.
    unreadable_[file] = error.what();
  }
}

std::string Definitions::Prefix(const Node& node) const {
  return LiesIn(node.file(), cast_folder_) ? std::string(kCast) + "/" : "";
}

std::string Definitions::NameOf(const Node& definition) const {
  return Prefix(definition) + definition.key();
}

const Node* Definitions::Find(const Node& reference) const {
  // Inside kCast a plain name means its neighbour there first, then an entry of the package.
  // Elsewhere the prefix is empty and both names are the same.
  for (const std::string& name : {Prefix(reference) + reference.Text(), reference.Text()}) {
    const auto [first, end] = by_name_.equal_range(name);
    if (first == end) continue;
    if (const auto second = std::next(first); second != end) {
      // A repeated name is an error only once it is looked up; the message stands at one
      // definition and names the other.
      second->second.Fail("the " + kind_ + " `" + name + "` is already defined at " +
                          first->second.Place());
    }
    return &first->second;
  }
  return nullptr;
}

const Node& Definitions::Get(const Node& reference) const {
  if (const Node* found = Find(reference)) return *found;
  std::string message = "there is no " + kind_ + " `" + reference.Text() + "`";
  const std::string in_cast = std::string(kCast) + "/" + reference.Text();
  // Covers a reference from a package that left out the prefix.
  if (by_name_.contains(in_cast)) message += "; write `" + in_cast + "`";
  // The missing name may be in a file that failed to load, so those errors are shown as well.
  for (const auto& [file, error] : unreadable_) message += "\n  it may be in " + error;
  reference.Fail(message);
}

std::vector<const Node*> Definitions::Within(const fs::path& folder) const {
  std::vector<const Node*> found;
  for (const auto& [name, definition] : by_name_) {
    if (LiesIn(definition.file(), folder)) found.push_back(&definition);
  }
  return found;
}

std::vector<std::string> Definitions::UnreadableWithin(const fs::path& folder) const {
  std::vector<std::string> errors;
  for (const auto& [file, error] : unreadable_) {
    if (LiesIn(file, folder)) errors.push_back(error);
  }
  return errors;
}

Sources::Sources(const fs::path& root, const std::string& package)
    : root_(root),
      folder_(root / package),
      symbols_("symbol", root / kCast),
      rigs_("rig", root / kCast) {
  if (!fs::is_directory(folder_)) FailAt(folder_, 0, "there is no such package");
  AddFolder(folder_);
  // Loading kCast a second time would make every name in it a duplicate.
  if (package != kCast) AddFolder(root / kCast);
}

void Sources::AddFolder(const fs::path& folder) {
  for (const fs::path& file : FilesBelow(folder, ".yaml")) {
    if (file.filename() == "texts.yaml" || file.filename() == "fonts.yaml") continue;
    (file.string().ends_with(".rig.yaml") ? rigs_ : symbols_).AddFile(file);
  }
}

std::optional<fs::path> Sources::FindFile(const std::string& name, const fs::path& named_in) const {
  // The first match wins: beside the file that names it, then in the package, then from the root.
  for (const fs::path& folder : {named_in.parent_path(), folder_, root_}) {
    // Normalised so that `a/../b.svg` and `b.svg` come out as the same path.
    if (fs::is_regular_file(folder / name)) return (folder / name).lexically_normal();
  }
  return std::nullopt;
}

Node Sources::Expand(const Node& symbol) const {
  Node expanded = symbol;
  Node values;
  for (const Node* ancestor : Ancestry(symbol, symbols_)) {
    // Ancestors come oldest first, so nearer definitions overwrite farther ones: a parent's `size:
    // 1` gives way to the symbol's `size: 2`.
    for (const Node& entry : ancestor->Entries()) expanded.Set(entry);
    // Gathered one by one, since Set on the entry `with` replaces the whole map and would lose
    // values that only an ancestor gives.
    for (const Node& value : ancestor->EntriesOf("with")) values.Set(value);
  }
  expanded.Erase("like");
  expanded.Erase("with");
  // Comes last, so that a $NAME written in an ancestor gets the value that the symbol itself
  // gives.
  expanded.Substitute(values);
  return expanded;
}

std::vector<const Node*> Ancestry(const Node& definition, const Definitions& definitions) {
  std::vector<const Node*> line = {&definition};
  while (const Node* like = line.front()->Find("like")) {
    const Node* parent = &definitions.Get(*like);
    // Compares addresses, not names. If `a` is like `b` and `b` is like `a`, the second step meets
    // `a` again and stops instead of looping for ever.
    if (std::ranges::count(line, parent) > 0) like->Fail("`like` goes round in a circle here");
    // Put in front, where the loop looks for the next `like`; the definition itself stays last.
    line.insert(line.begin(), parent);
  }
  return line;
}

}  // namespace content
