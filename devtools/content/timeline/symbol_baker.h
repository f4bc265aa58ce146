#pragma once

#include <map>
#include <memory>
#include <set>

#include "devtools/content/package_builder.h"
#include "devtools/content/picture/drawings.h"
#include "devtools/content/rig/rig.h"
#include "devtools/content/source/sources.h"

namespace content {

// Turns written symbols into those of a package: each once, and only when it is asked for.
// A layer that is wrong is left out and reported, so that the rest can still be looked at.
class SymbolBaker {
 public:
  SymbolBaker(const Sources& sources, Problems& problems)
      : sources_(sources), problems_(problems), drawings_(sources) {}

  Drawings& drawings() { return drawings_; }
  PackageBuilder& package() { return package_; }

  // Answers its index in the package.
  int SymbolNamed(const Node& reference);
  const Rig& RigNamed(const Node& reference);

 private:
  const Sources& sources_;
  Problems& problems_;
  Drawings drawings_;
  PackageBuilder package_;
  std::map<const Node*, int> symbols_;
  std::set<const Node*> under_way_;
  std::map<const Node*, std::unique_ptr<Rig>> rigs_;
};

}  // namespace content
