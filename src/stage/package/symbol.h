#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "stage/base/types.h"
#include "stage/package/definitions.h"

namespace stage {

class Clip;

// A symbol of a loaded package, together with the class bound to it.
class Symbol {
 public:
  using Script = std::function<void(Clip&)>;

  // `siblings` are all the symbols of the package, in its order; `owner` keeps them and the
  // package alive.
  Symbol(const SymbolData& data, const PackageData& package, const std::vector<Symbol>& siblings,
         Weak<const void> owner)
      : data_(&data), package_(&package), siblings_(&siblings), owner_(std::move(owner)) {}

  const std::string& name() const { return data_->name; }
  const SymbolData& data() const { return *data_; }
  std::span<const PictureData> pictures() const { return package_->pictures; }
  const Symbol& Sibling(int index) const { return (*siblings_)[index]; }
  // What a display object built from the symbol holds, so that the package stays while it does,
  // even once the library has let go of it.
  Ref<const void> package() const { return owner_.lock(); }

  // It runs after those that the frame has already.
  void AddScript(int frame, Script script) { scripts_[frame].push_back(std::move(script)); }
  std::span<const Script> ScriptsAt(int frame) const {
    const auto found = scripts_.find(frame);
    return found == scripts_.end() ? std::span<const Script>() : found->second;
  }

 private:
  const SymbolData* data_;
  const PackageData* package_;
  const std::vector<Symbol>* siblings_;
  Weak<const void> owner_;
  std::map<int, std::vector<Script>> scripts_;
};

}  // namespace stage
