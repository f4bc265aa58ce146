/*
 * Finds packages by name under the application folder, has the stage's library load them, and
 * turns failures into messages that name the package. The constructor hands each package's clip
 * classes to the library, while the catalog stays behind to match a loaded package with its scene.
 * Loading and decoding are separate steps: `prepared_` holds the names whose content was decoded,
 * so that releasing scenes touches just those.
 */
#include "game/tools/streamer.h"

#include "game/run.h"
#include "stage/package/library.h"
#include "stage/package/package_file.h"

namespace game {
namespace {

std::string AddressOf(const std::string& name) {
  return "swfs/" + name + std::string(stage::kPackageExtension);
}

std::string PathOf(const std::string& name) {
  return theStage().platform().files().PathOf(platform::Folder::kApplication) + "/" +
         AddressOf(name);
}

std::string FailureMessage(const std::string& name, const std::string& reason) {
  return "The content package \"" + name + "\" could not be loaded.\n" + reason;
}

}  // namespace

Streamer::Streamer(Catalog catalog) : Singleton(this), catalog_(std::move(catalog)) {
  // The clip classes are moved out here; afterwards the catalog is read for names and scenes
  // alone.
  for (PackageCode& code : catalog_) {
    theStage().library().Bind(code.name, std::move(code.clipClasses));
  }
}

void Streamer::StreamSWF(const std::string& name, Action done, Failed failed) {
  if (theStage().library().IsLoaded(name)) {
    if (done) done();
    return;
  }
  trace(AddressOf(name));
  theStage().library().Load(name, PathOf(name), [=](const std::optional<std::string>& failure) {
    if (failure) {
      const std::string message = FailureMessage(name, *failure);
      trace(message);
      if (failed) failed(message);
    } else if (done) {
      done();
    }
  });
}

void Streamer::StreamMultipleSWFS(const std::vector<std::string>& names, Action done,
                                  Failed failed) {
  // All the callbacks share this one counter. It starts at the full number because a package that
  // is loaded already counts down within the loop: three names go 3, 2, 1, 0, and the last one
  // runs `done`. A package that fails does not count down, so `done` then never runs.
  const auto awaited = std::make_shared<std::size_t>(names.size());
  const auto count = [awaited, done = std::move(done)] {
    if (--*awaited == 0) done();
  };
  for (const std::string& name : names) StreamSWF(name, count, failed);
}

void Streamer::LoadNow(const std::string& name) {
  try {
    const auto bytes = theStage().platform().files().Read(PathOf(name));
    // Thrown inside the try, so a missing file gets the same message with the package's name as a
    // damaged one.
    if (!bytes) throw Error("There is no file " + PathOf(name));
    theStage().library().Add(name, stage::ReadPackage(*bytes, PathOf(name)));
  } catch (const Error& error) {
    throw Error(FailureMessage(name, error.what()));
  }
}

SceneClass Streamer::FindScene(const std::string& name) const {
  const auto code = std::ranges::find(catalog_, name, &PackageCode::name);
  if (code == catalog_.end() || !theStage().library().IsLoaded(name)) return {};
  return code->scene;
}

void Streamer::Prepare(const std::string& name) {
  // Only a name that was not in the set yet reaches the library, so repeated calls cost nothing.
  if (prepared_.insert(name).second) theStage().library().Prepare(name);
}

void Streamer::PrepareOnly(const std::string& name) {
  // Taking the name out first spares it from the release. If it was not prepared, the handle is
  // empty, inserting it does nothing, and the last step decodes the package.
  auto kept = prepared_.extract(name);
  ReleaseScenes();
  prepared_.insert(std::move(kept));
  Prepare(name);
}

void Streamer::ReleaseScenes() {
  for (const std::string& name : prepared_) theStage().library().Release(name);
  prepared_.clear();
}

void Streamer::Unload(const std::string& name) {
  // Forgetting the name lets a later Prepare reach the library again.
  prepared_.erase(name);
  theStage().library().Unload(name);
}

}  // namespace game
