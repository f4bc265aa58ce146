/*
 * Reads, writes and lists whole files for the content tools.
 */
#include "devtools/content/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/error.h"

namespace content {

namespace fs = std::filesystem;

platform::Bytes ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw platform::Error(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, platform::BytesView bytes) {
  static std::atomic<int> written = 0;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  fs::path draft = file;
  // Process number and counter keep drafts apart between processes and threads: `a.png` may be
  // drafted as `a.png.4711-1`.
  draft += "." + std::to_string(getpid()) + "-" + std::to_string(++written);
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();
  // Asked after closing, since buffered bytes may only fail to reach the disk then.
  if (!out) {
    fs::remove(draft);
    throw platform::Error(file.string() + ": cannot be written");
  }
  // The draft lies beside its target, so the rename stays within one file system and replaces the
  // old file in one step.
  fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.push_back(entry);
  }
  // Directories are walked in no set order; sorting makes the results repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace content
