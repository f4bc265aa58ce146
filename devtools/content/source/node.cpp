/*
 * Reads typed values out of a tree of YAML nodes and reports a mismatch with the place where the
 * value was written. The readers check the kind of the node first and end in Expected, which words
 * the complaint and passes it through Fail to FailAt. Those three do not return, so the code after
 * a check can rely on it. Lookups by key go through Find, which itself insists on a map.
 */
#include "devtools/content/source/node.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace content {
namespace {

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up, so "12px" is no number; "inf" and "nan" do parse and are
  // turned away by the last test.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string PlaceOf(const std::filesystem::path& file, int line) {
  return line > 0 ? file.string() + ":" + std::to_string(line) : file.string();
}

}  // namespace

void FailAt(const std::filesystem::path& file, int line, const std::string& message) {
  throw stage::Error(PlaceOf(file, line) + ": " + message);
}

// Goes through Saying to share the file's path. A Node made without arguments has no path, and
// Place and Fail need one.
Node Node::Word(std::string text, const std::filesystem::path& file) {
  Node place;
  place.file_ = std::make_shared<const std::filesystem::path>(file);
  return place.Saying(std::move(text));
}

std::string Node::Place() const { return PlaceOf(file(), line_); }

void Node::Fail(const std::string& message) const { FailAt(file(), line_, message); }

void Node::Expected(const std::string& what) const {
  // For an entry `width: -3` read by Positive: "`width` should be above 0, not `-3`".
  std::string message = (key_.empty() ? "this" : "`" + key_ + "`") + " should be " + what;
  if (IsScalar()) message += ", not `" + text_ + "`";
  // YAML takes an unquoted #aabbdd for a comment, which leaves the value blank; hence the hint.
  if (kind_ == Kind::kBlank) message += ", but is blank (quote a value that starts with #)";
  Fail(message);
}

Node Node::Saying(std::string text) const {
  Node word;
  word.kind_ = Kind::kScalar;
  word.text_ = std::move(text);
  word.file_ = file_;
  word.line_ = line_;
  return word;
}

bool Node::IsNumber() const { return IsScalar() && ParseNumber(text_); }

const std::string& Node::Text() const {
  if (!IsScalar()) Expected("a word or a text");
  return text_;
}

double Node::Number() const {
  if (!IsNumber()) Expected("a number");
  return *ParseNumber(text_);
}

double Node::Positive() const {
  if (Number() <= 0) Expected("above 0");
  return Number();
}

int Node::Whole() const {
  constexpr double kLargest = 100'000;
  const double number = Number();
  // Goes by value, not spelling: "2.0" and "1e3" pass. The range from 0 to 100,000 keeps the cast
  // to int exact.
  if (number != std::floor(number) || number < 0 || number > kLargest) Expected("a whole number");
  return static_cast<int>(number);
}

// Relies on the order of the words: "true" has index 1. Others, such as "yes", are refused.
bool Node::Flag() const { return Choice({"false", "true"}) == 1; }

stage::Point Node::Pair() const {
  if (!IsList() || children_.size() != 2) Expected("two numbers, as in [10, 20]");
  return {children_[0].Number(), children_[1].Number()};
}

stage::Point Node::Scale() const { return IsList() ? Pair() : stage::Point{Number(), Number()}; }

stage::Rect Node::Box() const {
  if (!IsList() || children_.size() != 4) Expected("four numbers: [x, y, width, height]");
  return {children_[0].Number(), children_[1].Number(), children_[2].Positive(),
          children_[3].Positive()};
}

stage::Color Node::Colour() const {
  std::string digits = IsScalar() && text_.starts_with('#') ? text_.substr(1) : "";
  // "#abd" is short for "#aabbdd".
  if (digits.size() == 3)
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  // Checked before stoul, which by itself would accept signs, spaces and a 0x prefix.
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    Expected("a colour, as in \"#aabbdd\"");
  }
  return std::stoul(digits, nullptr, 16);
}

int Node::Choice(std::initializer_list<std::string_view> words) const {
  const auto found = std::ranges::find(words, text_);
  // A map or list has an empty text_, so the kind is checked as well as the word.
  if (!IsScalar() || found == words.end()) Expected("one of " + Listed(words));
  return static_cast<int>(found - words.begin());
}

const std::vector<Node>& Node::Items() const {
  if (!IsList()) Expected("a list");
  return children_;
}

// The pointers lead into this node and hold only while it lives unchanged.
std::vector<const Node*> Node::OneOrMore() const {
  if (!IsList()) return {this};
  std::vector<const Node*> items;
  for (const Node& item : children_) items.push_back(&item);
  return items;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap()) Expected("a map, as in {name: value}");
  return children_;
}

const std::vector<Node>& Node::EntriesOf(std::string_view key) const {
  // Static, so that the reference returned for an absent key stays valid. A key that is present
  // but blank is not absent: Entries throws for it.
  static const std::vector<Node> kNone;
  const Node* map = Find(key);
  return map ? map->Entries() : kNone;
}

const Node* Node::Find(std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &Node::key_);
  return found == children_.end() ? nullptr : &*found;
}

const Node& Node::Get(std::string_view key) const {
  const Node* found = Find(key);
  if (!found) Fail("`" + std::string(key) + "` is missing here");
  return *found;
}

// The fallback is for an absent key; a value that is there but not a number still throws.
double Node::NumberOr(std::string_view key, double otherwise) const {
  const Node* found = Find(key);
  return found ? found->Number() : otherwise;
}

void Node::Allow(std::initializer_list<std::string_view> keys) const {
  for (const Node& entry : Entries()) {
    if (std::ranges::count(keys, entry.key_) == 0) {
      // Fails on the entry, not the map, so that the message points at the line of the wrong key.
      entry.Fail("unknown key `" + entry.key_ + "`; use one of " + Listed(keys));
    }
  }
}

}  // namespace content
