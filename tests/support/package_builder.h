#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/package/definitions.h"
#include "stage/package/validation.h"

namespace support {

// A child on a clip's timeline.
struct Shown {
  int symbol = 0;
  std::string name;
  stage::Transform at;
  int first = 1;
  std::optional<int> last;       // nothing: to the clip's end
  stage::Point step;             // how far it moves with each frame
  bool onPreviousLayer = false;  // otherwise it gets a layer of its own
  stage::Tint tint;
  std::optional<stage::Cutout> cutout;
  double blur = 0;
  bool held = false;  // a clip that the timeline holds on the frame of the same number
};

struct ClipPlan {
  int frames = 1;
  std::vector<stage::Label> labels;
  std::vector<stage::Cue> cues;  // {5}: stops at 5; {9, 2}: at 9, plays from 2
  std::vector<Shown> children;   // back to front
  std::optional<stage::Rect> frame;
};

// Makes small packages for tests. Box, Button, Text and Clip return the new symbol's index:
//
//   PackageBuilder package;
//   const int cat = package.Clip("cat", {.frames = 9, .children = {{package.Box({0, 0, 40,
//   20})}}}); package.Clip("garden", {.children = {{cat, "kat", {.x = 100}}}});
//   stage.library().Add("test", package.Build());
class PackageBuilder {
 public:
  // A white picture that fills the area.
  int Box(const stage::Rect& area) {
    const int picture = static_cast<int>(data.pictures.size());
    data.pictures.push_back({.name = "box",
                             .area = area,
                             .pixels = {1, 1},
                             .hitMask = {.cells = {1, 1}, .bits = {true}},
                             .webp = {kWhitePixel, sizeof kWhitePixel - 1}});
    return Add({.body = stage::GraphicSymbol{.pages = {{stage::Stamp{.picture = picture}}}}});
  }

  int Button(const stage::Rect& area) { return Add({.body = stage::ButtonSymbol{area}}); }

  int Text(stage::TextSymbol text) { return Add({.body = std::move(text)}); }

  int Clip(std::string name, const ClipPlan& plan = {}) {
    stage::ClipSymbol clip{
        .frames = plan.frames, .labels = plan.labels, .cues = plan.cues, .frame = plan.frame};
    std::stable_sort(clip.labels.begin(), clip.labels.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    for (const Shown& child : plan.children) {
      if (!child.onPreviousLayer) clip.layers.emplace_back();
      clip.layers.back().push_back(SpanOf(child, child.last.value_or(plan.frames)));
    }
    return Add({std::move(name), std::move(clip)});
  }

  // A sound without samples, which is all that the headless platform needs.
  void Sound(std::string name, double seconds = 1) {
    data.sounds.push_back({.name = std::move(name), .seconds = seconds});
  }

  void Document(std::string name, std::string text) {
    data.documents.push_back({std::move(name), std::move(text)});
  }

  stage::PackageData Build() const {
    stage::Validate(data);
    return data;
  }

  stage::PackageData data;

 private:
  static constexpr char kWhitePixel[] =
      "RIFF\x1e\x00\x00\x00WEBPVP8L"
      "\x11\x00\x00\x00\x2f\x00\x00\x00\x00\x07\xd0\xff\xfe\xf7\xbf\xff\x81\x88\xe8\x7f\x00\x00";

  static stage::Span SpanOf(const Shown& child, int last) {
    stage::Span span{child.first, last, child.symbol, child.name, child.cutout, child.blur};
    const bool still = child.step == stage::Point{} && !child.held;
    const int count = still ? 1 : last - child.first + 1;
    for (int i = 0; i < count; ++i) {
      stage::Transform at = child.at;
      at.x += child.step.x * i;
      at.y += child.step.y * i;
      const int page = child.held ? child.first + i : 0;
      span.placements.push_back({.transform = at, .tint = child.tint, .page = page});
    }
    return span;
  }

  int Add(stage::SymbolData symbol) {
    data.symbols.push_back(std::move(symbol));
    return static_cast<int>(data.symbols.size()) - 1;
  }
};

}  // namespace support
