/*
 * Collects a package's drawings and symbols as they are asked for, and bakes the pictures at the
 * end. Unnamed things are found again through map keys made from their content, so that equal
 * requests answer the same index into `drawings_` or `data_.symbols`. Pictures stay mere drawings
 * until Finish, because the size to bake them at depends on the symbols that show them.
 */
#include "devtools/content/package_builder.h"

#include "devtools/content/parallel.h"
#include "devtools/content/picture/magnifications.h"

namespace content {
namespace {

// Packs each number as the bytes of a double. The width is fixed, so the fields need no
// separators.
template <class... Numbers>
std::string Identity(Numbers... numbers) {
  const double values[] = {static_cast<double>(numbers)...};
  return {reinterpret_cast<const char*>(values), sizeof values};
}

// The leading count marks where a page ends. Without it, pages [A] and [B] in a row would read
// like the one page [A, B].
std::string IdentityOf(const Page& page) {
  std::string identity = Identity(page.size());
  for (const auto& [picture, m, alpha] : page) {
    identity += Identity(picture, m.a, m.b, m.c, m.d, m.tx, m.ty, alpha);
  }
  return identity;
}

stage::PictureData BlankPicture(Cache& cache) {
  return BakePicture({"blank", R"(<rect width="8" height="8" opacity=".02"/>)"}, {}, cache);
}

}  // namespace

int Pages::Add(const Page& page) {
  const auto [entry, is_new] = indices_.emplace(IdentityOf(page), pages_.size());
  if (is_new) pages_.push_back(page);
  return entry->second;
}

int PackageBuilder::Picture(const Drawing& drawing, const Colours& colours) {
  // The first map spares recolouring; the second finds different requests that end up with the
  // same markup and finish. The first goes by address, so a drawing must stay where it is while
  // the builder is in use.
  const std::pair request{&drawing, colours};
  if (const auto known = pictures_by_request_.find(request); known != pictures_by_request_.end()) {
    return known->second;
  }
  Drawing coloured = Coloured(drawing, colours);
  const auto [entry, is_new] =
      pictures_by_looks_.emplace(std::pair{coloured.markup, coloured.painted}, drawings_.size());
  if (is_new) drawings_.push_back(std::move(coloured));
  return pictures_by_request_[request] = entry->second;
}

int PackageBuilder::Shared(const std::string& identity,
                           const std::function<stage::SymbolData()>& make) {
  // The index is fixed before `make` runs, so `make` must not add symbols itself.
  const auto [entry, is_new] = shared_symbols_.emplace(identity, data_.symbols.size());
  if (is_new) data_.symbols.push_back(make());
  return entry->second;
}

int PackageBuilder::Graphic(const Pages& pages) {
  std::string identity = "graphic";
  for (const Page& page : pages.all()) identity += IdentityOf(page);
  return Shared(identity, [&] { return stage::SymbolData{"", stage::GraphicSymbol{pages.all()}}; });
}

int PackageBuilder::Button(stage::Point size) {
  return Shared("button" + Identity(size.x, size.y), [&] {
    return stage::SymbolData{"", stage::ButtonSymbol{{-size.x / 2, -size.y / 2, size.x, size.y}}};
  });
}

int PackageBuilder::Text(const stage::TextSymbol& text) {
  const stage::TextFormat& format = text.format;
  // The font's length comes before the font and the text, so that font `ab` with text `c` differs
  // from `a` with `bc`.
  const std::string identity = Identity(text.box.width, text.box.height, text.wordWrap, format.size,
                                        format.color, format.align, format.font.size());
  return Shared("text" + identity + format.font + text.text, [&] {
    return stage::SymbolData{"", text};
  });
}

int PackageBuilder::Flipbook(int graphic, const std::vector<int>& pages) {
  std::string identity = "flipbook" + Identity(graphic);
  for (const int page : pages) identity += Identity(page);
  return Shared(identity, [&] {
    stage::Span span{.last = static_cast<int>(pages.size()), .symbol = graphic};
    for (const int page : pages) span.placements.push_back({.page = page});
    return stage::SymbolData{"", stage::ClipSymbol{.frames = span.last, .layers = {{span}}}};
  });
}

int PackageBuilder::Clip(std::string name, stage::ClipSymbol clip, double detail) {
  const int index = static_cast<int>(data_.symbols.size());
  data_.symbols.push_back({std::move(name), std::move(clip)});
  details_[index] = detail;
  return index;
}

stage::PackageData PackageBuilder::Finish(const std::vector<int>& asked_for, double scale,
                                          Cache& cache, Problems& problems) && {
  // Magnifications sizes its answer by `data_.pictures`, which has been empty until now.
  data_.pictures.resize(drawings_.size());
  const std::vector<Magnification> shown = Magnifications(data_, asked_for, scale, details_);
  ForEachInParallel(drawings_.size(), [&](std::size_t index) {
    stage::PictureData& picture = data_.pictures[index];
    problems.Try([&] { picture = BakePicture(drawings_[index], shown[index], cache); });
    // Nothing was assigned if BakePicture threw, so an empty `webp` marks the failure.
    if (picture.webp.empty()) picture = BlankPicture(cache);
  });
  return std::move(data_);
}

}  // namespace content
