/*
 * Bakes one package from its folder of the content: rigs and symbols, then sounds and fonts. One
 * Problems runs through all the steps, so a fault in one symbol does not keep the others from
 * being looked at, and everything is thrown together at the end. A caller therefore gets either a
 * package without reported problems or an exception. Beside the package goes the list of files it
 * was made from, which the pack command turns into a dependency rule.
 */
#include "devtools/content/pack.h"

#include "devtools/content/files.h"
#include "devtools/content/parallel.h"
#include "devtools/content/sound/sound_baker.h"
#include "devtools/content/text/fonts.h"
#include "devtools/content/timeline/symbol_baker.h"

namespace content {
namespace {

// Reads also what no symbol uses yet.
void CheckRig(const Rig& rig, Problems& problems) {
  for (const char* section : {"poses", "actions"}) {
    for (const Node& entry : rig.definition().EntriesOf(section)) {
      const Node name = entry.Key();
      // The action itself is dropped; asking for it makes the rig read the entry, and that brings
      // out its errors.
      problems.Try([&] { rig.ActionNamed(&name); });
    }
  }
}

std::vector<platform::Sound> BakeSounds(const std::filesystem::path& folder, Workshop& workshop) {
  const std::vector<std::filesystem::path> sources = SoundSources(folder);
  // Sized beforehand so that each job writes to a slot of its own. That needs no lock, and the
  // sounds keep the order of their sources whichever is done first.
  std::vector<platform::Sound> sounds(sources.size());
  ForEachInParallel(sources.size(), [&](std::size_t index) {
    sounds[index] = BakeSound(sources[index], workshop.root, workshop.cache);
  });
  return sounds;
}

}  // namespace

Baked BakePackage(const std::string& name, Workshop& workshop) {
  const Sources sources(workshop.root, name);
  Problems problems;
  for (const Definitions* kind : {&sources.symbols(), &sources.rigs()}) {
    for (const std::string& error : kind->UnreadableWithin(sources.folder())) problems.Add(error);
  }
  SymbolBaker baker(sources, problems);
  for (const Node* rig : sources.rigs().Within(sources.folder())) {
    problems.Try([&] { CheckRig(baker.RigNamed(rig->Key()), problems); });
  }
  std::vector<int> symbols;
  for (const Node* symbol : sources.symbols().Within(sources.folder())) {
    // A symbol that throws adds no number, so the list may be short until ThrowIfAny has been
    // passed.
    problems.Try([&] { symbols.push_back(baker.SymbolNamed(symbol->Key())); });
  }
  // Finish uses up the baker's package, so no symbol may be baked after this. Further down only
  // the baker's drawings are still asked for.
  stage::PackageData package =
      std::move(baker.package()).Finish(symbols, 1, workshop.cache, problems);
  problems.Try([&] { package.sounds = BakeSounds(sources.folder(), workshop); });
  problems.Try([&] { package.fonts = ReadFontsToShip(sources.folder(), workshop); });
  problems.ThrowIfAny();
  std::vector<std::filesystem::path> files = baker.drawings().FilesOpened();
  // The fonts are cut down to the characters of every text.
  if (!package.fonts.empty())
    std::ranges::copy(FilesBelow(workshop.root, "/texts.yaml"), std::back_inserter(files));
  return {std::move(package), std::move(files)};
}

// The order is by kind first and by path within each kind: all `.abc` files, then `.csd`, then
// `.say`.
std::vector<std::filesystem::path> SoundSources(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> sources;
  for (const char* ending : {".abc", ".csd", ".say"}) {
    std::ranges::copy(FilesBelow(folder, ending), std::back_inserter(sources));
  }
  return sources;
}

}  // namespace content
