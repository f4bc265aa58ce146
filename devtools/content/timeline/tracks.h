#pragma once

#include <map>
#include <memory>
#include <set>

#include "devtools/content/timeline/performance.h"

namespace content {

// One layer, worked out frame by frame.
struct Track {
  Track(std::vector<Key> its_keys, const stage::ClipSymbol& clip, const Anchors& anchors)
      : keys(std::move(its_keys)),
        moments(Move(keys, clip.frames, anchors)),
        performance(keys, moments, clip) {}
  Track(const Track&) = delete;

  const Moment& At(int frame) const { return moments[frame - 1]; }

  const std::vector<Key> keys;
  const std::vector<Moment> moments;
  const Performance performance;
};

// The layers of one symbol. One that hangs `on` another needs that one worked out first.
class Tracks {
 public:
  // The part of a rig that an `on` names.
  struct Bearer {
    const Track& track;
    const Rig& rig;
    int part;

    // From the part's coordinates to those of its layer.
    stage::Matrix InLayer(const Posture& posture) const;
  };

  Tracks(const std::vector<Node>& layers, const stage::ClipSymbol& clip, SymbolBaker& baker)
      : layers_(layers), clip_(clip), baker_(baker) {}

  const Track& Of(const Node& layer);
  // Nothing while that layer shows no rig.
  std::optional<Bearer> BearerOf(const Node& on, int frame);

 private:
  const std::vector<Node>& layers_;
  const stage::ClipSymbol& clip_;
  SymbolBaker& baker_;
  std::map<const Node*, std::unique_ptr<Track>> tracks_;
  std::set<const Node*> under_way_;
};

}  // namespace content
