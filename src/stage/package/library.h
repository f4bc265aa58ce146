#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "stage/base/lifetime.h"
#include "stage/base/types.h"
#include "stage/package/clip_class.h"
#include "stage/package/definitions.h"

namespace stage {

class Stage;
class Symbol;

// The loaded packages, which stay until they are let go of. Where two define a name, the first one
// wins.
class Library {
 public:
  // Gets the reason when the package could not be loaded.
  using Loaded = std::function<void(const std::optional<std::string>& failure)>;

  explicit Library(Stage& stage);
  ~Library();

  // Gives the symbols of a package their frame scripts. Call it before the package is loaded.
  void Bind(std::string_view package, std::vector<ClipClass> classes);

  // Reads the file off the game's thread. Asking again while it loads only adds the callback;
  // once it is loaded, the callback runs at once.
  void Load(const std::string& package, const std::string& path, Loaded done);
  void Add(const std::string& package, PackageData data);
  bool IsLoaded(std::string_view package) const;

  // Decodes the package's pictures and sounds in the background, ahead of their first use.
  void Prepare(std::string_view package);
  // Frees what was decoded of it. Whatever is needed after all is decoded again.
  // Neither of these two does anything for a package that is not loaded.
  void Release(std::string_view package);
  // Releases the package and forgets it: its names are no longer found, and loading it reads it
  // anew. What was built from it keeps it alive for as long as it is there.
  void Unload(std::string_view package);

  bool HasSymbol(std::string_view name) const;
  bool HasSound(std::string_view name) const;

  // These throw an Error that names what is missing.
  const Symbol& GetSymbol(std::string_view name) const;
  Ref<const platform::Sound> GetSound(std::string_view name) const;
  const FontData& GetFont(std::string_view class_name) const;
  const std::string& GetDocument(std::string_view name) const;

 private:
  struct Package;
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  void FinishLoading(const std::string& package, const std::optional<std::string>& failure);

  Stage& stage_;
  ByName<std::vector<ClipClass>> classes_;
  ByName<std::vector<Loaded>> loading_;
  ByName<Ref<Package>> packages_;
  ByName<const Symbol*> symbols_;
  ByName<Ref<const platform::Sound>> sounds_;
  ByName<const FontData*> fonts_;
  ByName<const std::string*> documents_;
  Lifetime lifetime_;
};

}  // namespace stage
