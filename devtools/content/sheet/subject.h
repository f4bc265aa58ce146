#pragma once

#include "devtools/content/cache.h"
#include "devtools/content/problems.h"
#include "devtools/content/sheet/request.h"
#include "devtools/content/source/sources.h"

namespace content {

// A package with nothing but what a sheet shows. A picture or a rig is made into a clip for it.
struct Subject {
  stage::PackageData package;
  int symbol = 0;
  int setting = 0;  // the symbol that it is shown in, or itself
  bool drawn_around_origin = false;

  const stage::ClipSymbol& clip() const {
    return std::get<stage::ClipSymbol>(package.symbols[symbol].body);
  }
};

Subject BakeSubject(const SheetRequest& request, const Sources& sources, Cache& cache,
                    Problems& problems);

}  // namespace content
