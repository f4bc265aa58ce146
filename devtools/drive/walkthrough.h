#pragma once

#include <span>
#include <string>
#include <vector>

namespace drive {

using Words = std::span<const std::string>;

struct Line {
  std::string place;  // FILE:LINE
  std::vector<std::string> words;
};

// The commands of a file, with those of the files that it continues in.
std::vector<Line> ReadWalkthrough(const std::string& file);

std::string Join(Words words, const std::string& between = " ");
// Throws a Failure when the word is no number.
double NumberIn(const std::string& word);
bool IsNumber(const std::string& word);

}  // namespace drive
