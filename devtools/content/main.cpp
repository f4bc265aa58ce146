// halvermoor-content: bakes the game's content, and shows it to those who make it.

#include <iostream>

#include "devtools/content/files.h"
#include "devtools/content/pack.h"
#include "devtools/content/sheet/sheet.h"
#include "devtools/content/sound/sound_baker.h"
#include "devtools/content/text/fonts.h"
#include "devtools/content/text/translations.h"
#include "stage/draw/snapshot.h"
#include "stage/package/package_file.h"
#include "stage/package/validation.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

constexpr std::string_view kUsage = R"(usage: halvermoor-content COMMAND   (see docs/content.md)
  sheet PACKAGE SYMBOL [options]   draw a contact sheet
  listen FILE...                   bake sounds and draw their spectrograms
  check PACKAGE                    report all that is wrong in a package, or in the cast
  pack PACKAGE BUILD-FOLDER [FROM] bake a package into the folder's swfs/, from content/ or FROM
)";

// Bakes one symbol and draws it to a PNG, whose path goes to standard output. Problems that
// BakeSubject adds without throwing do not stop the drawing: the sheet is written, and ThrowIfAny
// then makes the command fail.
void Sheet(const Words& words, Workshop& workshop) {
  const SheetRequest request = SheetRequest::Parse(words);
  Problems problems;
  problems.Try([&] {
    Subject subject =
        BakeSubject(request, Sources(workshop.root, request.package), workshop.cache, problems);
    const auto is_text = [](const stage::SymbolData& symbol) {
      return std::holds_alternative<stage::TextSymbol>(symbol.body);
    };
    // Fonts are read only when the baked package has a text to set.
    if (std::ranges::any_of(subject.package.symbols, is_text)) {
      subject.package.fonts = ReadFonts(workshop.root, workshop);
    }
    WriteFile(request.out, stage::EncodePng(DrawSheet(subject, request)));
    std::cout << request.out.string() << std::endl;
  });
  problems.ThrowIfAny();
}

// Tells the build which files the package was made from.
void WriteDependencies(const fs::path& file, const fs::path& package,
                       const std::vector<fs::path>& sources) {
  const auto escaped = [](const fs::path& path) {
    std::string text;
    for (const char c : path.string()) text += c == ' ' ? "\\ " : std::string(1, c);
    return text;
  };
  // The rule has the form `package: source source`, which makes the package out of date once one
  // of the sources is newer.
  std::string rule = escaped(package) + ":";
  for (const fs::path& source : sources) rule += " " + escaped(source);
  WriteFile(file, rule + "\n");
}

// Bakes, completes, validates and writes one package, then its dependency list. BakePackage throws
// when it met any problem, so nothing is written from a package that is incomplete.
void Pack(const std::string& name, const fs::path& build, Workshop& workshop) {
  Baked baked = BakePackage(name, workshop);
  // The translations go out twice, as a file of their own and as a document inside the main
  // package. They are added before Validate, so it sees the package just as it is written.
  if (name == "main") {
    const std::string translations = BakeTranslations(workshop);
    WriteFile(build / "translations.xml", translations);
    baked.package.documents.push_back({"translationsXML", translations});
  }
  // Stands before the write, so that a package it throws on does not replace the one from an
  // earlier build.
  stage::Validate(baked.package);
  const fs::path file = build / "swfs" / (name + std::string(stage::kPackageExtension));
  WriteFile(file, stage::WritePackage(baked.package));
  // The folder keeps the list from being empty, which the build would take for out of date.
  baked.svg_files.push_back(workshop.root / name);
  WriteDependencies(build / "content" / (name + ".d"), file, baked.svg_files);
  std::cout << name << ": " << baked.package.pictures.size() << " pictures, "
            << baked.package.sounds.size() << " sounds, " << fs::file_size(file) / 1000 << " kB\n";
}

// Picks the command and checks the number of its words, except for `sheet`, whose words
// SheetRequest::Parse reads. Commands that report trouble by throwing are answered in main with 1;
// a wrong call prints the usage and gives 2.
int Run(const std::string& command, const Words& words) {
  const fs::path project = HALVERMOOR_SOURCE_DIR;
  Workshop workshop{project / "content",
                    {project / "build/fonts", "/usr/share/fonts"},
                    Cache(project / ".cache")};
  if (command == "sheet") {
    Sheet(words, workshop);
  } else if (command == "listen" && !words.empty()) {
    // What Listen returns becomes the exit code of the program.
    return Listen({words.begin(), words.end()}, workshop.root, workshop.cache);
  } else if (command == "check" && words.size() == 1) {
    // Baking is the check: the result is dropped, and the problems come out as the exception that
    // BakePackage throws.
    BakePackage(words[0], workshop);
  } else if (command == "pack" && (words.size() == 2 || words.size() == 3)) {
    // Only the content root moves to FROM. The cache and the font folders stay with the project,
    // so results already made from the same inputs are found again.
    if (words.size() == 3) workshop.root = fs::absolute(words[2]);
    Pack(words[0], words[1], workshop);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
  try {
    // Without a command, argc is 1 and both ends of the range are argv + 1, so the words are empty
    // and the empty command leads to the usage. With one, the words begin at argv[2].
    return content::Run(argc > 1 ? argv[1] : "", {argv + std::min(argc, 2), argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
