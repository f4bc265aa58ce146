/*
 * Compares the names that the game's code uses with what the content holds, and gathers the
 * mismatches in Problems. CheckClipClasses works on a package already read, looking up each
 * class's clip and then the frames of its rows. CheckSounds works on source text: it first maps
 * every sound to its package, then searches the code line by line for sound literals and looks
 * each one up in that map.
 */
#include "devtools/content/check/checks.h"

#include <map>
#include <sstream>

#include "devtools/content/files.h"
#include "devtools/content/pack.h"
#include "devtools/content/source/node.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// A label, when there is one, decides alone. Numbers count from 1, so a clip of 10 frames has 1 to
// 10 and neither 0 nor 11.
bool Has(const stage::ClipSymbol& clip, const stage::FrameRef& frame) {
  if (frame.label.empty()) return frame.number >= 1 && frame.number <= clip.frames;
  return std::ranges::count(clip.labels, frame.label, &stage::Label::name) > 0;
}

// Blames the line of C++ that wrote the row, not a file of the content.
[[noreturn]] void Fail(const stage::ClipClass::Row& row, const std::string& message) {
  FailAt(row.source.file_name(), static_cast<int>(row.source.line()), message);
}

// The first mismatch ends the check, so a row with both a wrong frame and a wrong target is
// reported for its frame. An empty target means there is nowhere to go and is not looked up.
void CheckRow(const stage::ClipClass::Row& row, const std::string& name,
              const stage::ClipSymbol& clip) {
  const std::string subject = "`" + name + "`, of " + std::to_string(clip.frames) + " frames,";
  if (!Has(clip, row.frame)) Fail(row, subject + " has no frame " + std::to_string(row.frame));
  const stage::FrameRef& target = row.script.target;
  if (!target.empty() && !Has(clip, target)) {
    Fail(row, subject + " has no `" + target.ToString() + "` to go to");
  }
}

const stage::ClipSymbol& ClipOf(const stage::ClipClass& clip_class, const std::string& package_name,
                                const stage::PackageData& package) {
  const auto symbol = std::ranges::find(package.symbols, clip_class.name, &stage::SymbolData::name);
  if (symbol != package.symbols.end()) return std::get<stage::ClipSymbol>(symbol->body);
  const std::string message = package_name + " has no symbol `" + clip_class.name + "`";
  // Without rows there is no line of code to point at, so the error carries just the message.
  if (clip_class.rows.empty()) throw stage::Error(message);
  Fail(clip_class.rows.front(), message);
}

// Brings paths and package names to one spelling: `levelLogic/base/level1/a.cpp` becomes
// `levellogic.base.level1.a.cpp`.
std::string Dotted(std::string path) {
  for (char& c : path) c = c == '/' || c == '_' ? '.' : static_cast<char>(std::tolower(c));
  return path;
}

// Sounds of the two packages named here may be used by any code. For others the added dot ends the
// last part of the name, so package `levelLogic.base.Level1` covers `level1/a.cpp` and
// `level1.cpp` but not `level10/a.cpp`.
bool IsLoadedFor(const fs::path& code_file, const std::string& package) {
  return package == "main" || package == "fontsAndPopups" ||
         Dotted(code_file).starts_with(Dotted(package) + ".");
}

std::vector<std::string> SoundsNamedIn(std::string_view line) {
  constexpr std::string_view kSuffix = "\"_sound";
  // What follows `//` is not searched, so a comment may mention a sound that does not exist.
  line = line.substr(0, line.find("//"));
  std::vector<std::string> names;
  for (std::size_t end = line.find(kSuffix); end != line.npos; end = line.find(kSuffix, end + 1)) {
    // The suffix begins with the closing quote, and the search goes back from there to the opening
    // one. In `Play("click"_sound)` end is 11 and the opening quote is at 5, so start is 6 and the
    // name has 5 letters.
    const std::size_t start = line.rfind('"', end - 1) + 1;
    if (start < end) names.emplace_back(line.substr(start, end - start));
  }
  return names;
}

// The package of each sound.
using Homes = std::map<std::string, std::string>;

Homes FindSounds(const fs::path& root, Problems& problems) {
  Homes homes;
  for (const fs::path& source : SoundSources(root)) {
    // The package is the first folder below the root. A second sound of the same name leaves the
    // map as it was, so the message can name the package that had it first.
    const auto [first, is_new] =
        homes.emplace(source.stem(), *source.lexically_relative(root).begin());
    if (!is_new) problems.Add(source.string() + ": " + first->second + " already has this sound");
  }
  return homes;
}

void CheckSoundsOf(const fs::path& file, const fs::path& code, const Homes& homes,
                   Problems& problems) {
  std::istringstream text(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    const std::string place = file.string() + ":" + std::to_string(++number) + ": ";
    for (const std::string& name : SoundsNamedIn(line)) {
      const auto home = homes.find(name);
      if (home == homes.end()) {
        problems.Add(place + "there is no sound `" + name + "`");
      } else if (!IsLoadedFor(file.lexically_relative(code), home->second)) {
        problems.Add(place + "the sound `" + name + "` is in " + home->second +
                     ", which may not be loaded here; move it to fontsAndPopups");
      }
    }
  }
}

}  // namespace

void CheckClipClasses(const std::vector<stage::ClipClass>& classes, const std::string& package_name,
                      const stage::PackageData& package, Problems& problems) {
  for (const stage::ClipClass& clip_class : classes) {
    problems.Try([&] {
      const stage::ClipSymbol& clip = ClipOf(clip_class, package_name, package);
      for (const stage::ClipClass::Row& row : clip_class.rows) {
        // Each row has a Try of its own, so that one bad row does not hide the next. The outer Try
        // is for a class whose clip is missing.
        problems.Try([&] { CheckRow(row, clip_class.name, clip); });
      }
    });
  }
}

void CheckSounds(const fs::path& code, const fs::path& content_root, Problems& problems) {
  // All packages come first, since code may name a sound of any of them.
  const Homes homes = FindSounds(content_root, problems);
  for (const char* ending : {".cpp", ".h"}) {
    for (const fs::path& file : FilesBelow(code, ending))
      CheckSoundsOf(file, code, homes, problems);
  }
}

}  // namespace content
