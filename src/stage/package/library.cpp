/*
 * Reads packages on a worker, files what they hold under its names and hands it out by name. Load
 * queues its callback and starts one read at a time for each package; Add then builds the symbols,
 * attaches the scripts of the bound classes and fills the name maps, and FinishLoading answers the
 * callbacks. Most of those maps point straight into the Package that packages_ holds, so Unload
 * takes its names out of them before it drops the package.
 */
#include "stage/package/library.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>

#include "stage/draw/compositor.h"
#include "stage/package/package_file.h"
#include "stage/package/symbol.h"
#include "stage/stage.h"

namespace stage {
namespace {

struct Reading {
  PackageData data;
  std::optional<std::string> failure;
};

Reading ReadFile(platform::Files& files, const std::string& path) {
  try {
    const std::optional<platform::Bytes> bytes = files.Read(path);
    if (!bytes) return {.failure = path + ": there is no such file"};
    return {.data = ReadPackage(*bytes, path)};
  } catch (const std::exception& error) {
    return {.failure = error.what()};
  }
}

// A frame's cue comes after its rows, which may have something to say before the clip moves on.
void GiveScripts(Symbol& symbol, const std::vector<ClipClass>& classes) {
  const auto* const timeline = std::get_if<ClipSymbol>(&symbol.data().body);
  if (!timeline) return;
  for (const ClipClass& clip_class : classes) {
    if (clip_class.name != symbol.name()) continue;
    for (const ClipClass::Row& row : clip_class.rows) symbol.AddScript(row.frame, row.script.run);
  }
  for (const Cue& cue : timeline->cues) {
    symbol.AddScript(cue.frame, (cue.playFrom ? PlayFrom(*cue.playFrom) : Stop()).run);
  }
}

template <class Map>
const auto& Require(const Map& map, std::string_view kind, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) {
    throw Error("No loaded package has the " + std::string(kind) + " \"" + std::string(name) +
                "\"");
  }
  return found->second;
}

}  // namespace

struct Library::Package {
  // Shared with its sounds, which may play on when the library is gone.
  Ref<const PackageData> data;
  // Each symbol keeps the address of this vector, and symbols_ that of its elements, so it must
  // not grow once Add has filled it.
  std::vector<Symbol> symbols;

  Ref<const platform::Sound> Share(const platform::Sound& sound) const { return {data, &sound}; }
};

Library::Library(Stage& stage) : stage_(stage) {}

Library::~Library() = default;

void Library::Bind(std::string_view package, std::vector<ClipClass> classes) {
  if (IsLoaded(package)) {
    throw Error("The package " + std::string(package) +
                " was loaded before its classes were bound");
  }
  // Later calls add to earlier ones. A package that is still loading can be given classes too, for
  // Add looks them up only when the read is done.
  std::ranges::move(classes, std::back_inserter(classes_[std::string(package)]));
}

void Library::Load(const std::string& package, const std::string& path, Loaded done) {
  if (IsLoaded(package)) return done(std::nullopt);
  std::vector<Loaded>& waiting = loading_[package];
  waiting.push_back(std::move(done));
  // The first caller makes the list one long and starts the read. A second makes it two long and
  // only waits, and its path goes unused.
  if (waiting.size() > 1) return;

  // The worker fills this and the callback takes the data out of it. The work itself captures no
  // `this`, so it does not need the library to be there still.
  const auto reading = std::make_shared<Reading>();
  stage_.platform().workers().Run(
      [reading, path, &files = stage_.platform().files()] { *reading = ReadFile(files, path); },
      lifetime_.WhileAlive([this, reading, package] {
        if (!reading->failure) Add(package, std::move(reading->data));
        // This has to follow a failure too: if the list stayed, each later Load would only join it
        // and no new read would start.
        FinishLoading(package, reading->failure);
      }));
}

void Library::FinishLoading(const std::string& package, const std::optional<std::string>& failure) {
  // The list is taken out before any callback runs, so one that calls Load again after a failure
  // starts a new read instead of growing the list walked here.
  const auto waiting = loading_.extract(package);
  for (const Loaded& done : waiting.mapped()) stage_.Dispatch([&] { done(failure); });
}

void Library::Add(const std::string& package, PackageData data) {
  // Data added directly while a read was under way stays, and what the read brought is dropped.
  if (IsLoaded(package)) return;
  const auto added = std::make_shared<Package>();
  packages_[package] = added;
  added->data = std::make_shared<const PackageData>(std::move(data));

  // The classes stay bound, for the package may be loaded again once it has been let go of.
  const std::vector<ClipClass>& classes = classes_[package];
  for (const SymbolData& symbol : added->data->symbols) {
    GiveScripts(added->symbols.emplace_back(symbol, *added->data, added->symbols, added), classes);
  }

  // Pointers are taken only now, since the vector may have moved its symbols while it grew. Where
  // a name is taken already, emplace leaves the earlier entry alone.
  for (const Symbol& symbol : added->symbols) {
    if (!symbol.name().empty()) symbols_.emplace(symbol.name(), &symbol);
  }
  for (const auto& sound : added->data->sounds) sounds_.emplace(sound.name, added->Share(sound));
  for (const auto& font : added->data->fonts) fonts_.emplace(font.className, &font);
  for (const auto& [name, text] : added->data->documents) documents_.emplace(name, &text);
}

void Library::Unload(std::string_view package) {
  const auto found = packages_.find(package);
  if (found == packages_.end()) return;
  Release(package);
  const Package& gone = *found->second;
  // A name that another package defined first is that one's still.
  const auto forget = [](auto& by_name, const auto& items, const auto& item_of) {
    // An entry goes when its pointer lies between the first and the last item of the package. With
    // items at 1000, 1100 and 1200, a pointer to 1100 goes and one to 1300 stays. std::less orders
    // pointers into different arrays, which a plain < does not promise, and front() may not be
    // called on an empty list.
    std::erase_if(by_name, [&](const auto& entry) {
      const auto* item = item_of(entry.second);
      return !items.empty() && !std::less()(item, &items.front()) &&
             !std::less()(&items.back(), item);
    });
  };
  forget(symbols_, gone.symbols, [](const Symbol* symbol) { return symbol; });
  forget(sounds_, gone.data->sounds, [](const auto& sound) { return sound.get(); });
  forget(fonts_, gone.data->fonts, [](const FontData* font) { return font; });
  std::erase_if(documents_, [&](const auto& entry) {
    return std::ranges::any_of(gone.data->documents, [&](const DocumentData& document) {
      return &document.text == entry.second;
    });
  });
  packages_.erase(found);
}

bool Library::IsLoaded(std::string_view package) const { return packages_.contains(package); }

void Library::Prepare(std::string_view package) {
  if (!IsLoaded(package)) return;
  const Package& loaded = *packages_.find(package)->second;
  stage_.compositor().Prepare(loaded.data->pictures);
  for (const auto& sound : loaded.data->sounds) {
    stage_.platform().audio().Prepare(loaded.Share(sound));
  }
}

void Library::Release(std::string_view package) {
  if (!IsLoaded(package)) return;
  const PackageData& data = *packages_.find(package)->second->data;
  stage_.compositor().Release(data.pictures);
  for (const auto& sound : data.sounds) stage_.platform().audio().Release(sound);
}

bool Library::HasSymbol(std::string_view name) const { return symbols_.contains(name); }

bool Library::HasSound(std::string_view name) const { return sounds_.contains(name); }

const Symbol& Library::GetSymbol(std::string_view name) const {
  return *Require(symbols_, "symbol", name);
}

// Unlike the references that the other getters return, this keeps the package's data alive after
// Unload.
Ref<const platform::Sound> Library::GetSound(std::string_view name) const {
  return Require(sounds_, "sound", name);
}

const FontData& Library::GetFont(std::string_view class_name) const {
  return *Require(fonts_, "font", class_name);
}

const std::string& Library::GetDocument(std::string_view name) const {
  return *Require(documents_, "document", name);
}

}  // namespace stage
