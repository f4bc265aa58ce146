/*
 * Turns a symbol's definition into a clip of the package the first time it is asked for, and
 * answers later requests from a map. ReadOutline reads the frames, labels and cues, which the
 * tracks need before a layer can be baked. Baking a layer may ask for further symbols, so
 * SymbolNamed can be entered again; the definitions under way are remembered to stop a circle.
 * Rigs are built and kept in the same manner.
 */
#include "devtools/content/timeline/symbol_baker.h"

#include "devtools/content/timeline/layer_baker.h"
#include "devtools/content/timeline/tracks.h"

namespace content {
namespace {

int FrameOrLabel(const Node& place, const stage::ClipSymbol& clip) {
  if (place.IsNumber()) return FrameWithin(place, clip.frames);
  const auto label = std::ranges::find(clip.labels, place.Text(), &stage::Label::name);
  if (label == clip.labels.end()) place.Fail("this symbol has no label `" + place.Text() + "`");
  return label->frame;
}

void ReadCues(const Node& symbol, stage::ClipSymbol& clip) {
  const auto add = [&](const Node& place, std::optional<int> play_from) {
    const int frame = FrameOrLabel(place, clip);
    if (std::ranges::count(clip.cues, frame, &stage::Cue::frame) > 0) {
      place.Fail("frame " + std::to_string(frame) + " already has a stop or a loop");
    }
    clip.cues.push_back({frame, play_from});
  };
  if (const Node* stops = symbol.Find("stops")) {
    for (const Node* stop : stops->OneOrMore()) add(*stop, std::nullopt);
  }
  // The key is the frame or label where the cue sits, the value the one to play from: `20: 5`
  // gives a cue on 20 that plays from 5.
  for (const Node& loop : symbol.EntriesOf("loops")) add(loop.Key(), FrameOrLabel(loop, clip));
  std::ranges::sort(clip.cues, {}, &stage::Cue::frame);
}

// All but the layers.
stage::ClipSymbol ReadOutline(const Node& symbol) {
  symbol.Allow({"frames", "labels", "stops", "loops", "frame", "detail", "like", "with", "layers"});
  stage::ClipSymbol clip;
  if (const Node* frames = symbol.Find("frames")) {
    clip.frames = frames->Whole();
    if (clip.frames == 0) frames->Fail("a symbol has at least one frame");
  }
  // Labels are checked against the frame count and cues may name labels, so the order has to be
  // frames, labels, cues.
  for (const Node& label : symbol.EntriesOf("labels")) {
    clip.labels.push_back({label.key(), FrameWithin(label, clip.frames)});
  }
  std::ranges::stable_sort(clip.labels, {}, &stage::Label::frame);
  ReadCues(symbol, clip);
  if (const Node* frame = symbol.Find("frame")) {
    clip.frame = stage::Rect{0, 0, frame->Pair().x, frame->Pair().y};
    if (clip.frame->empty()) frame->Fail("`frame` is a width and a height above 0");
  }
  return clip;
}

}  // namespace

int SymbolBaker::SymbolNamed(const Node& reference) {
  const Node* definition = &sources_.symbols().Get(reference);
  if (const auto known = symbols_.find(definition); known != symbols_.end()) return known->second;
  if (under_way_.contains(definition)) reference.Fail("a symbol cannot show itself");

  const Node symbol = sources_.Expand(*definition);
  const Node* detail = symbol.Find("detail");
  const double factor = detail ? detail->Positive() : 1;
  stage::ClipSymbol clip = ReadOutline(symbol);
  if (const Node* layers = symbol.Find("layers")) {
    // Tracks keeps references to the layers and the clip, so both have to stay in place until it
    // is gone. The clip is moved into the package after that.
    Tracks tracks(layers->Items(), clip, *this);
    under_way_.insert(definition);
    for (const Node& layer : layers->Items()) {
      problems_.Try([&] { clip.layers.push_back(BakeLayer(layer, tracks, package_)); });
    }
    under_way_.erase(definition);
  }
  const std::string name = sources_.symbols().NameOf(*definition);
  return symbols_[definition] = package_.Clip(name, std::move(clip), factor);
}

const Rig& SymbolBaker::RigNamed(const Node& reference) {
  const Node& definition = sources_.rigs().Get(reference);
  // A definition gives the same object each time, and Performance tells rigs apart by address. A
  // failed build leaves the slot empty, and the next call tries again.
  std::unique_ptr<Rig>& rig = rigs_[&definition];
  if (!rig) rig = std::make_unique<Rig>(Ancestry(definition, sources_.rigs()), drawings_);
  return *rig;
}

}  // namespace content
