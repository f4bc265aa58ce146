/*
 * Works out how large and how detailed each picture has to be baked. It goes through the clips
 * from last to first and hands each clip's magnification down to the symbols and pictures in its
 * spans, keeping the largest. Whoever adds symbols must therefore put a clip after the symbols
 * that it shows.
 */
#include "devtools/content/picture/magnifications.h"

namespace content {
namespace {

void Raise(Magnification& largest, Magnification outer, const stage::Matrix& inner) {
  const double stretch = std::max(std::hypot(inner.a, inner.b), std::hypot(inner.c, inner.d));
  const double detail = std::max(largest.detail, outer.detail);
  // The product of scale and detail must not shrink. From a largest of scale 4, detail 1 and an
  // outer of scale 1, detail 2, unstretched, come detail 2 and total 4, hence scale 2.
  const double total =
      std::max(largest.scale * largest.detail, outer.scale * outer.detail * stretch);
  largest = {total / detail, detail};
}

struct Survey {
  const stage::PackageData& package;
  std::vector<Magnification> symbols = std::vector<Magnification>(package.symbols.size());
  std::vector<Magnification> pictures = std::vector<Magnification>(package.pictures.size());

  void Visit(const stage::Span& span, Magnification clip) {
    if (const int* picture = span.cutout ? std::get_if<int>(&span.cutout->shape) : nullptr) {
      Raise(pictures[*picture], clip, {});
    }
    const auto* graphic = std::get_if<stage::GraphicSymbol>(&package.symbols[span.symbol].body);
    for (const stage::Placement& placement : span.placements) {
      const stage::Matrix matrix = placement.transform.ToMatrix();
      Raise(symbols[span.symbol], clip, matrix);
      if (!graphic) continue;
      for (const stage::Stamp& stamp : graphic->pages[placement.page]) {
        // The stamp's matrix works inside the placement's, so their stretches combine.
        Raise(pictures[stamp.picture], clip, matrix * stamp.matrix);
      }
    }
  }
};

}  // namespace

std::vector<Magnification> Magnifications(const stage::PackageData& package,
                                          const std::vector<int>& asked_for, double scale,
                                          const std::map<int, double>& details) {
  Survey survey{package};
  for (const int symbol : asked_for) survey.symbols[symbol].scale = scale;
  // A clip shows only symbols before it, so each is final by the time it is visited.
  for (int index = static_cast<int>(package.symbols.size()) - 1; index >= 0; --index) {
    const auto* clip = std::get_if<stage::ClipSymbol>(&package.symbols[index].body);
    if (!clip) continue;
    Magnification shown = survey.symbols[index];
    // `shown` is a copy: the detail reaches what the clip shows, not the clip's own entry.
    if (details.contains(index)) shown.detail *= details.at(index);
    for (const stage::ClipSymbol::Layer& layer : clip->layers) {
      for (const stage::Span& span : layer) survey.Visit(span, shown);
    }
  }
  return survey.pictures;
}

}  // namespace content
