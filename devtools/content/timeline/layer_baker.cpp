#include "devtools/content/timeline/layer_baker.h"

#include <utility>

#include "devtools/content/rig/stamps.h"

namespace content {
namespace {

using Layer = stage::ClipSymbol::Layer;
using stage::Span;

// Stands for the layer's own graphic, which has no index until all its pages are known.
constexpr int kOwnGraphic = -1;

// Adds a span of one frame, as part of the last one if it can.
void Append(Layer& layer, Span frame) {
  Span* last = layer.empty() ? nullptr : &layer.back();
  if (last && last->last + 1 == frame.first && last->symbol == frame.symbol &&
      last->name == frame.name && last->cutout == frame.cutout && last->blur == frame.blur) {
    last->last = frame.first;
    last->placements.push_back(frame.placements.front());
  } else {
    layer.push_back(std::move(frame));
  }
}

Layer Joined(const std::vector<Span>& frames) {
  Layer layer;
  for (const Span& frame : frames) Append(layer, frame);
  for (Span& span : layer) {
    if (std::ranges::count(span.placements, span.placements[0]) == std::ssize(span.placements)) {
      span.placements.resize(1);
    }
  }
  return layer;
}

class LayerBaker {
 public:
  LayerBaker(const Track& track, Tracks& tracks, PackageBuilder& package)
      : track_(track), tracks_(tracks), package_(package) {}

  Layer Bake() {
    std::vector<Span> frames;
    for (int frame = 1; frame <= std::ssize(track_.moments); ++frame) {
      if (track_.At(frame).key) frames.push_back(BakeFrame(frame));
    }
    const int graphic = pages_.all().empty() ? kOwnGraphic : package_.Graphic(pages_);
    for (Span& frame : frames) {
      if (frame.symbol == kOwnGraphic) frame.symbol = graphic;
    }
    WrapNamedRigs(frames);
    return Joined(frames);
  }

 private:
  // The loop that was running on the latest frame that had one.
  struct Running {
    int frame = -1;
    std::pair<const Key*, const Key*> keys;  // the layer's own, and that of the resting rig
    int graphic = 0;
    int clip = 0;
  };

  Span BakeFrame(int frame) {
    const Moment& moment = track_.At(frame);
    const Key& key = *moment.key;
    Span span{frame,
              frame,
              kOwnGraphic,
              key.name,
              key.cutout,
              moment.blur,
              {{moment.transform, moment.tint}}};
    if (key.symbol) {
      span.symbol = *key.symbol;
    } else if (key.rig) {
      ShowRig(moment, span);
    } else {
      ShowPicture(moment, span);
    }
    return span;
  }

  void ShowRig(const Moment& moment, Span& span) {
    const Key& key = *moment.key;
    const stage::Matrix to_ground = moment.grounded
                                        ? moment.transform.ToMatrix().Inverse() * *moment.grounded
                                        : stage::Matrix{};
    const auto stamp = [&](const Posture& posture) {
      return StampRig(*key.rig, posture, key.colours, package_, to_ground);
    };
    if (track_.performance.RestAt(span.first)) {
      span.symbol = Loop(track_, span.first, stamp);
    } else {
      span.placements[0].page = pages_.Add(stamp(track_.performance.At(span.first)));
    }
  }

  void ShowPicture(const Moment& moment, Span& span) {
    const Key& key = *moment.key;
    const int picture = package_.Picture(*key.drawing, key.colours);
    if (!key.name.empty()) {
      Pages alone;
      alone.Add({{picture}});
      span.symbol = package_.Flipbook(package_.Graphic(alone), {0});
      return;
    }
    const auto bearer =
        key.on && moment.still ? tracks_.BearerOf(*key.on, span.first) : std::nullopt;
    if (!bearer || !bearer->track.performance.RestAt(span.first)) {
      span.placements[0].page = pages_.Add({{picture}});
      return;
    }
    // What a resting rig holds must breathe along with it while the timeline stands still.
    span.placements[0].transform = bearer->track.At(span.first).transform;
    span.symbol = Loop(bearer->track, span.first, [&](const Posture& posture) {
      return Page{{picture, bearer->InLayer(posture) * TransformOf(key.stance).ToMatrix()}};
    });
  }

  // A clip of the rest that the track is in. It starts at the point of the loop that the frame is
  // at, unless the same loop is already running.
  int Loop(const Track& resting, int frame, const std::function<Page(const Posture&)>& stamp) {
    const std::pair keys{track_.At(frame).key, resting.At(frame).key};
    const bool unbroken = std::exchange(running_.frame, frame) == frame - 1;
    if (std::exchange(running_.keys, keys) == keys && unbroken) return running_.clip;

    Pages pages;
    std::vector<int> order;
    for (const Posture& posture : resting.performance.LoopAt(frame)) {
      order.push_back(pages.Add(stamp(posture)));
    }
    const int graphic = package_.Graphic(pages);
    if (std::exchange(running_.graphic, graphic) == graphic && unbroken) return running_.clip;
    std::ranges::rotate(order, order.begin() + *resting.performance.RestAt(frame));
    return running_.clip = package_.Flipbook(graphic, order);
  }

  // A name needs one child whatever the rig does: a clip, which the timeline holds on its own
  // frame.
  void WrapNamedRigs(std::vector<Span>& frames) {
    std::vector<Span*> named;
    std::vector<Span> inside;
    for (Span& frame : frames) {
      if (frame.name.empty() || !track_.At(frame.first).key->rig) continue;
      named.push_back(&frame);
      inside.push_back({.first = frame.first,
                        .last = frame.first,
                        .symbol = frame.symbol,
                        .placements = {{.page = frame.placements[0].page}}});
    }
    if (named.empty()) return;
    const int wrapper =
        package_.Clip("", {.frames = inside.back().last, .layers = {Joined(inside)}});
    for (Span* frame : named) {
      frame->symbol = wrapper;
      frame->placements[0].page = frame->first;
    }
  }

  const Track& track_;
  Tracks& tracks_;
  PackageBuilder& package_;
  Pages pages_;
  Running running_;
};

}  // namespace

Layer BakeLayer(const Node& layer, Tracks& tracks, PackageBuilder& package) {
  return LayerBaker(tracks.Of(layer), tracks, package).Bake();
}

}  // namespace content
