/*
 * Reads a whole font file into memory as font data, and throws if it cannot be opened.
 */
#include "tests/support/test_fonts.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace support {

stage::FontData InstalledFont(std::string name, const std::string& file_name) {
  std::ifstream file(FONT_FOLDER "/" + file_name, std::ios::binary);
  if (!file) throw stage::Error(file_name + " is missing: run scripts/install");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // Initializers run in order: className copies name before it is moved.
  return {.className = name,
          .name = std::move(name),
          .ascent = 1,
          .descent = 0.25,
          .file = std::move(bytes).str()};
}

}  // namespace support
