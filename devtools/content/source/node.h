#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/types.h"

namespace YAML {
class Node;
}

namespace content {

// "file:line: message", as compilers say it.
[[noreturn]] void FailAt(const std::filesystem::path& file, int line, const std::string& message);

// A value of a YAML file, which knows where it was written. Reading it as what it is not throws an
// Error with that place. Every scalar is text until it is read: `no` and `on` are plain words.
class Node {
 public:
  // An empty map.
  Node() = default;
  static Node Load(const std::filesystem::path& file);
  // A word that was not written in a file, but is looked up as if it stood in that one.
  static Node Word(std::string text, const std::filesystem::path& file);

  const std::filesystem::path& file() const { return *file_; }
  int line() const { return line_; }
  std::string Place() const;
  [[noreturn]] void Fail(const std::string& message) const;

  // What its map calls it.
  const std::string& key() const { return key_; }
  // That key as a value, to read it as a number.
  Node Key() const { return Saying(key_); }
  // Another word, written in the same place.
  Node Saying(std::string text) const;

  bool IsMap() const { return kind_ == Kind::kMap; }
  bool IsList() const { return kind_ == Kind::kList; }
  bool IsScalar() const { return kind_ == Kind::kScalar; }
  bool IsNone() const { return IsScalar() && text_ == "none"; }
  bool IsNumber() const;

  const std::string& Text() const;
  double Number() const;
  double Positive() const;
  int Whole() const;
  bool Flag() const;
  stage::Point Pair() const;
  // One number for both directions, or two.
  stage::Point Scale() const;
  // Four numbers; the last two are a size.
  stage::Rect Box() const;
  stage::Color Colour() const;
  // Its place among the words.
  int Choice(std::initializer_list<std::string_view> words) const;

  const std::vector<Node>& Items() const;
  // The items of a list, or else the value itself.
  std::vector<const Node*> OneOrMore() const;
  const std::vector<Node>& Entries() const;
  // The entries of the map under that key; none when the key is absent.
  const std::vector<Node>& EntriesOf(std::string_view key) const;
  const Node* Find(std::string_view key) const;
  const Node& Get(std::string_view key) const;
  double NumberOr(std::string_view key, double otherwise) const;
  // Refuses a map with any other key.
  void Allow(std::initializer_list<std::string_view> keys) const;

  // These change a map. Set replaces the entry of the same key; Merge does so value by value.
  void Set(const Node& entry);
  void Merge(const Node& other);
  void Erase(std::string_view key);
  Node* Edit(std::string_view key);
  // Turns the value into a map that holds it under that key.
  void Nest(std::string key);
  // Replaces every $NAME, in keys too, for which the map `values` has an entry.
  void Substitute(const Node& values);

 private:
  enum class Kind { kMap, kList, kScalar, kBlank };

  void Read(const YAML::Node& yaml);
  [[noreturn]] void Expected(const std::string& what) const;

  Kind kind_ = Kind::kMap;
  std::string key_;
  std::string text_;
  std::vector<Node> children_;
  std::shared_ptr<const std::filesystem::path> file_;
  int line_ = 0;
};

// "a, b, c", for messages.
template <class Words>
std::string Listed(const Words& words) {
  std::string list;
  for (const auto& word : words) list.append(list.empty() ? "" : ", ").append(word);
  return list;
}

}  // namespace content
