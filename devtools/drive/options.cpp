/*
 * Turns the command line into Options, starting from the defaults in that struct. ParseOptions
 * walks the words once: an option that needs a value takes the word after it, and a word that does
 * not start with two dashes is a file. A malformed size, a missing value, an unknown option or a
 * lack of files ends in a Failure.
 */
#include "devtools/drive/options.h"

#include <cstdio>
#include <filesystem>

#include "devtools/drive/failure.h"

namespace drive {
namespace {

constexpr int kLargestSide = 8192;

platform::Size SizeIn(const std::string& word) {
  platform::Size size;
  char rest = 0;
  // Exactly 2 means that nothing followed the height: 1284x845 passes, but 1284x845px fills rest
  // as well and gives 3. The width of five characters keeps the numbers within an int.
  const bool sound =
      std::sscanf(word.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2 &&
      std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kLargestSide;
  if (!sound) throw Failure("'" + word + "' is no size such as 1284x845");
  return size;
}

}  // namespace

Options ParseOptions(Words arguments) {
  Options options;
  options.applicationFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& word = *next++;
    const auto value = [&]() -> const std::string& {
      if (next == arguments.end()) throw Failure(word + " needs a value");
      return *next++;
    };
    if (word == "--window" || word == "--touch") {
      options.touch = word == "--touch";
      options.screen = SizeIn(value());
    } else if (word == "--documents") {
      options.documents = value();
    } else if (word == "--out") {
      options.out = value();
    } else if (word == "--seed") {
      // Goes by way of a signed type, because C++ leaves a negative double turned straight into an
      // unsigned one undefined.
      options.seed = static_cast<std::int64_t>(NumberIn(value()));
    } else if (word == "--resume") {
      options.resume = true;
    } else if (word == "--no-shots") {
      options.shots = false;
    } else if (word == "--trace") {
      options.trace = true;
    } else if (word == "--language") {
      options.language = value();
    } else if (word == "--check-texts") {
      options.checkTexts = true;
    } else if (word.starts_with("--")) {
      throw Failure("unknown option " + word);
    } else {
      options.files.push_back(word);
    }
  }
  if (options.files.empty()) throw Failure("no walkthrough given");
  return options;
}

}  // namespace drive
