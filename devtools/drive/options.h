#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/drive/walkthrough.h"
#include "platform/geometry.h"

namespace drive {

inline constexpr char kUsage[] =
    "usage: halvermoor-drive [--window WxH | --touch WxH] [--documents DIR] [--out DIR] [--seed "
    "N]\n"
    "                        [--resume] [--no-shots] [--trace] [--language CODE] [--check-texts]\n"
    "                        FILE...";

struct Options {
  platform::Size screen{1284, 845};
  bool touch = false;
  std::string documents;  // empty: a new folder, in memory
  std::string out = ".";
  std::uint64_t seed = 1;
  bool resume = false;
  bool shots = true;
  bool trace = false;
  std::string language;     // the device's; empty: English
  bool checkTexts = false;  // fail on a text that is clipped, off the screen or over another
  std::string applicationFolder;
  std::vector<std::string> files;
};

// Throws a Failure that says what is wrong with them.
Options ParseOptions(Words arguments);

}  // namespace drive
