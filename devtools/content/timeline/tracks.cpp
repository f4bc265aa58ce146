/*
 * Works out the layers of a symbol on demand and keeps them. Making a track asks for the place of
 * each anchor, which leads through BearerOf back to Of for the layer that bears it, so the bearer
 * is finished first. A place is made of that layer's transform, its rig's size and the part's
 * matrix.
 */
#include "devtools/content/timeline/tracks.h"

namespace content {

using stage::Matrix;

Matrix Tracks::Bearer::InLayer(const Posture& posture) const {
  return Matrix::Scaling(rig.size(), rig.size()) * rig.skeleton().Matrices(posture)[part];
}

const Track& Tracks::Of(const Node& layer) {
  std::unique_ptr<Track>& track = tracks_[&layer];
  if (track) return *track;
  const Anchors anchors = [this](const Node& on, int frame) -> std::optional<Matrix> {
    const std::optional<Bearer> bearer = BearerOf(on, frame);
    if (!bearer) return std::nullopt;
    return bearer->track.At(frame).transform.ToMatrix() *
           bearer->InLayer(bearer->track.performance.At(frame));
  };
  std::vector<Key> keys = ReadKeys(layer, clip_.frames, baker_);
  // A layer is not taken out again: once finished it is found above, and after a failure it stays
  // marked, so that what hangs on it is refused too.
  if (!under_way_.insert(&layer).second)
    layer.Fail("this layer hangs `on` itself, or on a broken one");
  track = std::make_unique<Track>(std::move(keys), clip_, anchors);
  return *track;
}

std::optional<Tracks::Bearer> Tracks::BearerOf(const Node& on, int frame) {
  // The first dot divides: `hero.arm.left` asks the layer `hero` for the part `arm.left`.
  const std::size_t dot = on.Text().find('.');
  if (dot == std::string::npos) on.Fail("write `on: LAYER.PART`");
  const std::string id = on.Text().substr(0, dot);
  const auto layer = std::ranges::find_if(layers_, [&](const Node& candidate) {
    const Node* its_id = candidate.Find("id");
    return its_id && its_id->Text() == id;
  });
  if (layer == layers_.end()) on.Fail("no layer of this symbol has `id: " + id + "`");

  const Track& track = Of(*layer);
  if (std::ranges::none_of(track.keys, &Key::rig)) on.Fail("the layer `" + id + "` shows no rig");
  const Key* key = track.At(frame).key;
  if (!key || !key->rig) return std::nullopt;
  return Bearer{track, *key->rig, key->rig->PartNamed(on.Saying(on.Text().substr(dot + 1)))};
}

}  // namespace content
