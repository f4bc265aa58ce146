#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devtools/content/cache.h"
#include "devtools/content/picture/drawing.h"
#include "devtools/content/problems.h"
#include "stage/package/definitions.h"

namespace content {

using Page = stage::GraphicSymbol::Page;

// The pages of a graphic in the making, each held once.
class Pages {
 public:
  // Answers the page's index.
  int Add(const Page& page);
  const std::vector<Page>& all() const { return pages_; }

 private:
  std::vector<Page> pages_;
  std::map<std::string, int> indices_;
};

// Collects the pictures and symbols of a package. Whatever has no name is held once, however often
// it is asked for. Every operation answers an index.
class PackageBuilder {
 public:
  int Picture(const Drawing& drawing, const Colours& colours);
  int Graphic(const Pages& pages);
  int Button(stage::Point size);
  int Text(const stage::TextSymbol& text);
  // A clip that shows these pages of the graphic, one after the other.
  int Flipbook(int graphic, const std::vector<int>& pages);
  int Clip(std::string name, stage::ClipSymbol clip, double detail = 1);

  // Bakes each picture for the largest size at which it is shown. The game may show the symbols in
  // `asked_for` by themselves, at `scale`. A picture that fails is left blank.
  stage::PackageData Finish(const std::vector<int>& asked_for, double scale, Cache& cache,
                            Problems& problems) &&;

 private:
  int Shared(const std::string& identity, const std::function<stage::SymbolData()>& make);

  stage::PackageData data_;
  std::vector<Drawing> drawings_;
  std::map<int, double> details_;
  std::map<std::pair<const Drawing*, Colours>, int> pictures_by_request_;
  std::map<std::pair<std::string, bool>, int> pictures_by_looks_;
  std::map<std::string, int> shared_symbols_;
};

}  // namespace content
