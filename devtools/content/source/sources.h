#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/content/source/node.h"

namespace content {

inline constexpr std::string_view kCast = "cast";

// The definitions of one kind, symbols or rigs, that a package can name: its own and the cast's.
// A broken file is in nobody's way until something that it may hold is asked for.
class Definitions {
 public:
  Definitions(std::string kind, std::filesystem::path cast_folder)
      : kind_(std::move(kind)), cast_folder_(std::move(cast_folder)) {}

  void AddFile(const std::filesystem::path& file);

  // Null when there is none. Within the cast, "cast/" may be left out.
  const Node* Find(const Node& reference) const;
  const Node& Get(const Node& reference) const;
  // "kat1_43" or "cast/zeph".
  std::string NameOf(const Node& definition) const;

  // Those written in the folder or below.
  std::vector<const Node*> Within(const std::filesystem::path& folder) const;
  std::vector<std::string> UnreadableWithin(const std::filesystem::path& folder) const;

 private:
  std::string Prefix(const Node& node) const;

  std::string kind_;
  std::filesystem::path cast_folder_;
  std::multimap<std::string, Node> by_name_;
  std::map<std::filesystem::path, std::string> unreadable_;
};

// What one package is made from.
class Sources {
 public:
  // Throws when the content has no such package.
  Sources(const std::filesystem::path& root, const std::string& package);

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& folder() const { return folder_; }
  const Definitions& symbols() const { return symbols_; }
  const Definitions& rigs() const { return rigs_; }

  // Looks beside the file that names it, then in the package's folder, then in the root.
  std::optional<std::filesystem::path> FindFile(const std::string& name,
                                                const std::filesystem::path& named_in) const;

  // The symbol with its `like` and `with` worked out.
  Node Expand(const Node& symbol) const;

 private:
  void AddFolder(const std::filesystem::path& folder);

  std::filesystem::path root_;
  std::filesystem::path folder_;
  Definitions symbols_;
  Definitions rigs_;
};

// The definition, the one it is `like`, and so on; the most basic one comes first.
std::vector<const Node*> Ancestry(const Node& definition, const Definitions& definitions);

}  // namespace content
