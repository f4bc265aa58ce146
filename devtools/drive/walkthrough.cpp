/*
 * Turns a walkthrough file into a flat list of commands, each with the place it came from for use
 * in messages. Files named by `continue` lines are read recursively and their commands inserted at
 * that spot. The helpers below join words and read numbers.
 */
#include "devtools/drive/walkthrough.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "devtools/drive/failure.h"

namespace drive {
namespace {

// Also ends the recursion when files continue in each other.
constexpr int kDeepestContinuation = 8;

std::optional<double> Parse(const std::string& word) {
  double number = 0;
  const char* const end = word.data() + word.size();
  const auto [rest, error] = std::from_chars(word.data(), end, number);
  // The whole word must be a finite number: "12px" leaves a rest, and "inf" parses but is refused.
  if (error != std::errc() || rest != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

void Read(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
  std::ifstream text(file);
  if (!text || depth > kDeepestContinuation) throw Failure("cannot read " + file.string());
  int number = 0;
  for (std::string row; std::getline(text, row);) {
    std::istringstream words(row.substr(0, row.find('#')));
    // Counted before empty lines are skipped, so the places match the file.
    Line line{file.string() + ':' + std::to_string(++number),
              {std::istream_iterator<std::string>(words), {}}};
    if (line.words.empty()) continue;
    if (line.words[0] == "continue" && line.words.size() == 2) {
      // The path is relative to the file that names it.
      Read(file.parent_path() / line.words[1], depth + 1, lines);
      continue;
    }
    // A walkthrough that is continued in has no need to start the game.
    if (depth > 0 && line.words[0] == "garden") line.words.insert(line.words.begin(), "wait");
    lines.push_back(std::move(line));
  }
}

}  // namespace

std::vector<Line> ReadWalkthrough(const std::string& file) {
  std::vector<Line> lines;
  Read(file, 0, lines);
  return lines;
}

std::string Join(Words words, const std::string& between) {
  std::string joined;
  // The first word is told by its address, so a repeated word still gets its separator.
  for (const std::string& word : words) joined += (&word == words.data() ? "" : between) + word;
  return joined;
}

double NumberIn(const std::string& word) {
  const auto number = Parse(word);
  if (!number) throw Failure("'" + word + "' is no number");
  return *number;
}

bool IsNumber(const std::string& word) { return Parse(word).has_value(); }

}  // namespace drive
