// halvermoor-check: holds the game's code against the baked content.

#include <iostream>

#include "devtools/content/check/checks.h"
#include "devtools/content/files.h"
#include "devtools/content/text/translations.h"
#include "game/catalog.h"
#include "game/tools/languages.h"
#include "stage/package/package_file.h"

namespace content {
namespace {

// Compares pair by pair, so a language that is missing, added or in another place counts as a
// difference too. The font is not in the game's list and is asked of LetteringFor.
void CheckLanguages(Problems& problems) {
  const auto agree = [](const Language& baked, const game::LanguageData& played) {
    return baked.code == played.shortName && baked.element == played.longName &&
           baked.local == played.longLocal &&
           baked.font == game::LetteringFor(played.shortName).font;
  };
  if (!std::ranges::equal(Languages(), game::Languages(), agree)) {
    problems.Add("devtools/content/text/translations.cpp: the languages differ from the game's");
  }
}

void Check(const std::filesystem::path& project, const std::filesystem::path& packages) {
  Problems problems;
  for (const game::PackageCode& code : game::ShippedCatalog()) {
    // A package that cannot be read becomes one problem, and the remaining packages are still
    // checked.
    problems.Try([&] {
      const auto file = packages / (code.name + std::string(stage::kPackageExtension));
      const stage::PackageData package = stage::ReadPackage(ReadFile(file), file.string());
      CheckClipClasses(code.clipClasses, code.name, package, problems);
    });
  }
  CheckSounds(project / "src/game", project / "content", problems);
  CheckLanguages(problems);
  // Comes last so that one run shows the problems of packages, sounds and languages together; main
  // prints them and returns 1.
  problems.ThrowIfAny();
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
  // A wrong call returns 2, which a script can tell from content that does not fit the code.
  if (argc != 3) {
    std::cerr << "usage: halvermoor-check PROJECT-FOLDER PACKAGES-FOLDER\n";
    return 2;
  }
  try {
    content::Check(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
