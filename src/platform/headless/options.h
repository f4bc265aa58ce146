#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/geometry.h"

namespace platform::headless {

// The device that a headless run pretends to be.
struct Options {
  Size window{1284, 845};
  Size screen{1920, 1080};
  double dotsPerInch = 96;
  std::uint64_t seed = 1;

  std::string system = "LNX";  // or "WIN", "MAC", "AND", "IOS"; the last two have a touch screen
  std::string language = "en";
  std::time_t localTime = 1'709'647'629;  // 5 March 2024, 14:07:09

  // A real folder, for reading packages from.
  std::string applicationFolder = "/application";
  // A real folder that takes all that is written. Without one, files are kept in memory.
  std::string documentsFolder;
};

}  // namespace platform::headless
