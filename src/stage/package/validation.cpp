/*
 * Goes through a decoded package once and throws at the first value that is out of bounds. The
 * symbols are checked in order, and the Cost of each is added to costs_ once it has passed; a clip
 * may show only symbols that have a cost already. That rules out clips that contain themselves,
 * and it lets the size of a clip be worked out from finished costs, without walking down into what
 * it shows. Before each item, subject_ is set to what an error should call it.
 */
#include "stage/package/validation.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

constexpr int kLongestPictureSide = 16383;  // all that WebP can hold
// This binds before the longest side does: 8192 by 8192 comes to exactly this many pixels and
// passes, while 16383 by 16383 is refused.
constexpr std::int64_t kMostPicturePixels = std::int64_t{64} << 20;
constexpr int kMostFrames = 100'000;
constexpr int kDeepestNesting = 64;
// A few symbols that each show the one before twice would otherwise fill any memory.
constexpr std::int64_t kMostObjectsInAClip = 100'000;
constexpr double kLargestText = 2000;
constexpr double kWidestBlur = 1000;
constexpr double kFarthest = 1e6;

// Both ends belong to the range.
bool Between(double value, double low, double high) { return value >= low && value <= high; }

bool IsIndexOf(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

bool IsSound(const Rect& rect) {
  return std::abs(rect.x) <= kFarthest && std::abs(rect.y) <= kFarthest &&
         Between(rect.width, 0, kFarthest) && Between(rect.height, 0, kFarthest);
}

bool IsSound(Size size) {
  return Between(size.width, 0, kLongestPictureSide) &&
         Between(size.height, 0, kLongestPictureSide);
}

std::int64_t AreaOf(Size size) { return std::int64_t{size.width} * size.height; }

class Validator {
 public:
  explicit Validator(const PackageData& data) : data_(data) {}

  void Run() {
    for (const PictureData& picture : data_.pictures) {
      subject_ = "the picture " + picture.name;
      Check(picture);
    }
    for (const SymbolData& symbol : data_.symbols) {
      // A symbol without a name is called by its place, counted from 0, which is the number of
      // costs so far.
      subject_ =
          "the symbol " + (symbol.name.empty() ? std::to_string(costs_.size()) : symbol.name);
      // The cost is added only after the check, so while a symbol is checked its own index still
      // lies outside costs_, and it cannot show itself.
      costs_.push_back(std::visit([this](const auto& body) { return Check(body); }, symbol.body));
    }
    for (const platform::Sound& sound : data_.sounds) {
      subject_ = "the sound " + sound.name;
      Require(sound.seconds >= 0, "has an impossible length");
    }
  }

 private:
  // The most that one instance of a symbol can come to.
  struct Cost {
    // The instance itself counts, so a symbol that shows no others comes to one object at depth
    // one.
    std::int64_t objects = 1;
    int depth = 1;
  };

  void Require(bool holds, const char* fault) const {
    if (!holds) throw Error(subject_ + " " + fault);
  }

  void Check(const PictureData& picture) const {
    Require(IsSound(picture.area) && IsSound(picture.pixels) &&
                AreaOf(picture.pixels) <= kMostPicturePixels,
            "has an impossible size");
    const HitMask& mask = picture.hitMask;
    // One bit for each cell: 4 by 3 cells need 12 bits. No cells and no bits pass as well.
    Require(IsSound(mask.cells) && AreaOf(mask.cells) == std::ssize(mask.bits),
            "has a hit mask of the wrong size");
  }

  Cost Check(const GraphicSymbol& graphic) const {
    Require(!graphic.pages.empty(), "has no pages");
    for (const GraphicSymbol::Page& page : graphic.pages) {
      for (const Stamp& stamp : page) {
        Require(IsIndexOf(stamp.picture, data_.pictures), "shows a picture that is not there");
      }
    }
    return {};
  }

  Cost Check(const ButtonSymbol& button) const {
    Require(IsSound(button.area), "has an impossible size");
    return {};
  }

  Cost Check(const TextSymbol& text) const {
    const TextFormat& format = text.format;
    Require(IsSound(text.box) && Between(format.size, 0, kLargestText) &&
                std::abs(format.leading) <= kLargestText &&
                std::abs(format.thickness) <= kLargestText,
            "has an impossible size");
    // The index stores an enum as a bare number, so it can hold a value that none of the names
    // has.
    Require(format.align >= Align::kLeft && format.align <= Align::kJustify,
            "has an unknown alignment");
    return {};
  }

  Cost Check(const ClipSymbol& clip) const {
    Require(Between(clip.frames, 1, kMostFrames), "has an impossible number of frames");
    Require(!clip.frame || IsSound(*clip.frame), "has an impossible size");
    Require(std::is_sorted(clip.labels.begin(), clip.labels.end(),
                           [](const Label& a, const Label& b) { return a.frame < b.frame; }),
            "has its labels out of order");
    for (const Label& label : clip.labels) {
      Require(Between(label.frame, 1, clip.frames), "has a label outside its frames");
    }
    for (const Cue& cue : clip.cues) {
      // A cue without playFrom is tested as if it had 1, which lies inside any clip that has got
      // this far.
      Require(
          Between(cue.frame, 1, clip.frames) && Between(cue.playFrom.value_or(1), 1, clip.frames),
          "has a stop or a loop outside its frames");
    }

    Cost total;
    for (const ClipSymbol::Layer& layer : clip.layers) {
      const Cost cost = CheckLayer(layer, clip.frames);
      // Layers show at the same time, so their objects add up, while only the deepest counts for
      // depth. Two layers with a graphic each give 1 + 1 + 1 = 3 objects at depth 2. Clips that
      // each show the one before on two layers come to 3, 7, 15 and so on; the sixteenth would
      // reach 131,071 and is refused.
      total = {total.objects + cost.objects, std::max(total.depth, cost.depth + 1)};
    }
    Require(total.depth <= kDeepestNesting, "is nested too deeply");
    Require(total.objects <= kMostObjectsInAClip, "holds too many objects");
    return total;
  }

  Cost CheckLayer(const ClipSymbol::Layer& layer, int frames) const {
    Cost most;
    // Frames count from 1, so the first span may start there. Spans 1 to 10 and 11 to 20 pass, 1
    // to 10 and 10 to 20 do not; gaps are allowed.
    int previous_last = 0;
    for (const Span& span : layer) {
      Require(span.first > previous_last && Between(span.last, span.first, frames),
              "has spans that overlap or lie outside its frames");
      previous_last = span.last;
      CheckSpan(span);
      // CheckSpan has to come first, for it makes sure that this index exists.
      const Cost& cost = costs_[span.symbol];
      // The spans of a layer follow one another, so it costs as much as its largest, not their
      // sum.
      most = {std::max(most.objects, cost.objects), std::max(most.depth, cost.depth)};
    }
    return most;
  }

  void CheckSpan(const Span& span) const {
    Require(IsIndexOf(span.symbol, costs_), "shows a symbol that does not come before it");
    // One placement serves the whole span, or each frame has its own: frames 5 to 8 take 1 or 4.
    Require(
        span.placements.size() == 1 || std::ssize(span.placements) == span.last - span.first + 1,
        "has a span with the wrong number of placements");
    Require(Between(span.blur, 0, kWidestBlur), "has an impossible blur");
    if (span.cutout) CheckCutout(*span.cutout);
    if (const auto* const graphic = std::get_if<GraphicSymbol>(&data_.symbols[span.symbol].body)) {
      for (const Placement& placement : span.placements) {
        Require(IsIndexOf(placement.page, graphic->pages), "shows a page that is not there");
      }
    }
  }

  void CheckCutout(const Cutout& cutout) const {
    using platform::MaskMode;
    const Rect* const rect = std::get_if<Rect>(&cutout.shape);
    // A shape that is no Rect holds the index of a picture, so std::get<int> is reached only when
    // rect is null.
    Require((rect ? IsSound(*rect) : IsIndexOf(std::get<int>(cutout.shape), data_.pictures)) &&
                (cutout.mode == MaskMode::kInside || cutout.mode == MaskMode::kOutside),
            "has an impossible cutout");
  }

  const PackageData& data_;
  std::vector<Cost> costs_;  // of the symbols checked so far
  std::string subject_;
};

}  // namespace

void Validate(const PackageData& data) { Validator(data).Run(); }

}  // namespace stage
