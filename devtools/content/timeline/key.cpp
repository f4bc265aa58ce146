/*
 * Turns a layer of a symbol's timeline into a list of keys, each holding all that applies from its
 * frame on. KeyReader takes in the layer's own words first and then each numbered entry in frame
 * order, so a word stays in force until a later key changes it. After each entry, Current makes a
 * Key from that state and looks up its rigs, pictures and symbols. What belongs to a single key
 * goes through ReadOnce instead, which starts afresh each time from the layer's words.
 */
#include "devtools/content/timeline/key.h"

#include "devtools/content/timeline/symbol_baker.h"

namespace content {
namespace {

void AllowKeyWords(const Node& key) {
  key.Allow({"show",  "rig",     "do",     "hotspot", "text",  "name",       "at",
             "scale", "turn",    "flip",   "pivot",   "alpha", "brightness", "tint",
             "blur",  "colours", "within", "behind",  "on",    "wave",       "move",
             "arc",   "via",     "steer",  "pose",    "blend", "phase",      "speed"});
}

// The curves stand in the order of the words, so a new one must go at the same place in both
// lists: `backOut` is choice 6 and gives BackOut(). The last, `none`, gives an empty curve, which
// means no glide.
stage::ease::Curve ReadCurve(const Node& move) {
  namespace ease = stage::ease;
  const ease::Curve curves[] = {ease::Linear,     ease::QuadIn,   ease::QuadOut,   ease::QuadInOut,
                                ease::SineInOut,  ease::BackIn(), ease::BackOut(), ease::BounceOut,
                                ease::ElasticOut, nullptr};
  return curves[move.Choice({"linear", "quadIn", "quadOut", "quadInOut", "sine", "backIn",
                             "backOut", "bounce", "elastic", "none"})];
}

// Runs on the layer and then on the key's own entry with the same `once`, so a word that is absent
// must leave its value alone.
void ReadOnce(const Node& key, Once& once) {
  once.arc = key.NumberOr("arc", once.arc);
  if (const Node* via = key.Find("via")) {
    // A new list of points replaces the earlier one instead of extending it.
    once.via.clear();
    for (const Node& point : via->Items()) once.via.push_back(point.Pair());
  }
  // An `arc` or `via` has no meaning without a glide, so either brings a linear one. `move` is
  // read afterwards, so that a curve written beside them replaces it.
  if (!once.move && (once.arc != 0 || !once.via.empty())) once.move = stage::ease::Linear;
  if (const Node* move = key.Find("move")) once.move = ReadCurve(*move);
  if (const Node* steer = key.Find("steer")) once.steer = steer->Flag();
  if (const Node* blend = key.Find("blend")) once.blend = blend->Whole();
  if (const Node* phase = key.Find("phase")) once.phase = phase->Number();
  if (const Node* speed = key.Find("speed")) once.speed = speed->Positive();
  if (key.Find("do")) once.names_action = true;
  if (key.Find("pose")) once.names_pose = true;
}

// The present value serves as the default, which is what carries a look from key to key. A tint of
// none goes back to white.
void ReadLook(const Node& key, Look& look) {
  look.alpha = key.NumberOr("alpha", look.alpha);
  look.brightness = key.NumberOr("brightness", look.brightness);
  look.blur = key.NumberOr("blur", look.blur);
  if (const Node* tint = key.Find("tint"))
    look.tint = tint->IsNone() ? stage::kWhite : tint->Colour();
}

stage::TextSymbol ReadText(const Node& source) {
  source.Allow({"box", "size", "colour", "align", "wrap", "font", "says"});
  const stage::Point box = source.Get("box").Pair();
  // The casts drop fractions: a width of 120.7 becomes 120.
  stage::TextSymbol text{.box = {static_cast<int>(box.x), static_cast<int>(box.y)}};
  if (const Node* size = source.Find("size")) text.format.size = size->Positive();
  if (const Node* colour = source.Find("colour")) text.format.color = colour->Colour();
  if (const Node* font = source.Find("font")) text.format.font = font->Text();
  if (const Node* wrap = source.Find("wrap")) text.wordWrap = wrap->Flag();
  if (const Node* says = source.Find("says")) text.text = says->Text();
  if (const Node* align = source.Find("align")) {
    using enum stage::Align;
    // Has one element for each word below, in the same order; kCenter stands twice for the two
    // spellings.
    constexpr stage::Align kAligns[] = {kLeft, kCenter, kCenter, kRight, kJustify};
    text.format.align = kAligns[align->Choice({"left", "centre", "center", "right", "justify"})];
  }
  return text;
}

// Carries what is written from one key to the next.
class KeyReader {
 public:
  KeyReader(int frames, SymbolBaker& baker) : frames_(frames), baker_(baker) {}

  // The order matters: ReadWave needs the frame set first, and ReadStance must follow ReadSubject
  // so that a written `at` beats the corner of a hotspot.
  void Read(const Node& source, int frame) {
    key_.frame = frame;
    ReadSubject(source);
    ReadStance(source);
    ReadLook(source, key_.look);
    ReadCutout(source, "within", platform::MaskMode::kInside);
    ReadCutout(source, "behind", platform::MaskMode::kOutside);
    if (const Node* wave = source.Find("wave")) ReadWave(*wave);
    if (const Node* name = source.Find("name")) key_.name = name->IsNone() ? "" : name->Text();
    if (const Node* colours = source.Find("colours")) key_.colours = ReadColours(*colours);
    if (const Node* on = source.Find("on")) key_.on = on->IsNone() ? nullptr : on;
  }

  // Works on a copy, so that neither the looked-up names nor the stretching of a hotspot leak into
  // the next key.
  Key Current() const {
    Key key = key_;
    // Settled here and not while reading, so that without an `at` the position follows a pivot
    // that a later key changes.
    key.stance.at = at_.value_or(key.stance.pivot);
    if (!subject_ || subject_->IsNone()) return key;
    if (subject_->key() == "rig") {
      // The action and pose may come from earlier keys, and are looked up anew in the rig that
      // shows now.
      key.rig = &baker_.RigNamed(*subject_);
      key.action = &key.rig->ActionNamed(action_);
      if (pose_) key.pose = key.rig->ReadPose(*pose_);
    } else if (subject_->key() == "hotspot") {
      // One button, stretched, stays the same child when the size changes.
      key.symbol = baker_.package().Button(*button_size_);
      // With a first box of 100 by 40 and a present one of 150 by 20, the written scale is
      // multiplied by 1.5 across and 0.5 down.
      key.stance.scale.x *= subject_->Box().width / button_size_->x;
      key.stance.scale.y *= subject_->Box().height / button_size_->y;
    } else if (subject_->key() == "text") {
      key.symbol = baker_.package().Text(ReadText(*subject_));
    } else if (NamesPicture(*subject_)) {
      key.drawing = &baker_.drawings().Get(*subject_);
    } else {
      key.symbol = baker_.SymbolNamed(*subject_);
    }
    return key;
  }

 private:
  // When a key names several subjects, the last one read wins: `show` over `hotspot`, over `text`,
  // over a rig. A subject that is none still replaces the earlier one, which is how a layer
  // becomes empty.
  void ReadSubject(const Node& source) {
    if (const Node* rig = source.Find("rig")) subject_ = rig_ = rig;
    if (const Node* pose = source.Find("pose")) pose_ = pose;
    if (const Node* action = source.Find("do")) {
      if (!rig_) action->Fail("`do` needs a `rig` in this layer");
      action_ = action;
      // Brings the latest rig back when another subject has been shown since, without naming the
      // rig again.
      subject_ = rig_;
    }
    for (const char* word : {"text", "hotspot", "show"}) {
      if (const Node* subject = source.Find(word)) subject_ = subject;
    }
    if (const Node* hotspot = source.Find("hotspot"); hotspot && !hotspot->IsNone()) {
      const stage::Rect box = hotspot->Box();
      at_ = {box.x, box.y};
      // Only the first box of the layer sets the size; later ones are reached by scaling.
      if (!button_size_) button_size_ = {box.width, box.height};
    }
    // Looks at the subject in force, so `colours` also fails in a key that merely inherits a
    // symbol from an earlier `show`.
    const bool shows_symbol =
        subject_ && subject_->key() == "show" && !subject_->IsNone() && !NamesPicture(*subject_);
    if (const Node* colours = source.Find("colours");
        colours && !colours->IsNone() && shows_symbol) {
      colours->Fail("`colours` does not reach into a symbol; make a copy with `like` and `with`");
    }
  }

  void ReadStance(const Node& source) {
    Stance& stance = key_.stance;
    if (const Node* at = source.Find("at")) at_ = at->Pair();
    if (const Node* pivot = source.Find("pivot")) stance.pivot = pivot->Pair();
    if (const Node* scale = source.Find("scale")) stance.scale = scale->Scale();
    if (const Node* flip = source.Find("flip")) stance.flip = flip->Flag();
    stance.turn = source.NumberOr("turn", stance.turn);
  }

  // Both words share one cutout, so the latest replaces the other, and `behind` wins within a key
  // as it is read last. None removes only the cutout of its own word: `within: none` leaves a
  // `behind` in place.
  void ReadCutout(const Node& source, std::string_view word, platform::MaskMode mode) {
    const Node* shape = source.Find(word);
    if (!shape) return;
    if (shape->IsList()) {
      key_.cutout = {shape->Box(), mode};
    } else if (!shape->IsNone()) {
      key_.cutout = {baker_.package().Picture(baker_.drawings().Get(*shape), {}), mode};
    } else if (key_.cutout && key_.cutout->mode == mode) {
      key_.cutout.reset();
    }
  }

  // A wave replaces the former one whole; its parts are not merged. Without `every`, one period
  // lasts as long as the timeline, and the count starts at the frame of this key.
  void ReadWave(const Node& wave) {
    key_.wave.reset();
    if (wave.IsNone()) return;
    wave.Allow({"turn", "x", "y", "scale", "alpha", "every", "phase"});
    const Node* every = wave.Find("every");
    key_.wave = Wave::Read(wave);
    key_.wave_frames = every ? every->Positive() : frames_;
    key_.wave_start = key_.frame;
  }

  int frames_;
  SymbolBaker& baker_;
  Key key_;
  // These point to nodes of the layer, which must outlive the reader.
  const Node* subject_ = nullptr;
  const Node* rig_ = nullptr;
  const Node* action_ = nullptr;
  const Node* pose_ = nullptr;
  // Kept apart from the stance, so that an `at` nobody wrote can be told from one at the origin.
  std::optional<stage::Point> at_;
  std::optional<stage::Point> button_size_;
};

}  // namespace

std::vector<Key> ReadKeys(const Node& layer, int frames, SymbolBaker& baker) {
  std::map<int, const Node*> numbered;
  // A copy that ends up with only the layer's own words, since the check of words would reject
  // `id` and the frame numbers.
  Node beside = layer;
  beside.Erase("id");
  for (const Node& entry : layer.Entries()) {
    if (!entry.Key().IsNumber()) continue;
    AllowKeyWords(entry);
    // The map puts the keys in frame order however they are written: 12, 1, 5 become 1, 5, 12.
    numbered[FrameWithin(entry.Key(), frames)] = &entry;
    beside.Erase(entry.key());
  }
  AllowKeyWords(beside);
  // A layer without numbers gets one key at frame 1, made from its own words alone.
  if (numbered.empty()) numbered[1] = nullptr;

  KeyReader reader(frames, baker);
  // Reads the layer and not `beside`, because the keys keep pointers to nodes and the copy ends
  // with this function. The frame is that of the first key, so if that is 10, a wave of the layer
  // starts at 10.
  reader.Read(layer, numbered.begin()->first);
  std::vector<Key> keys;
  for (const auto& [frame, source] : numbered) {
    if (source) reader.Read(*source, frame);
    Once& once = keys.emplace_back(reader.Current()).once;
    ReadOnce(layer, once);
    // The layer's own `do`, `pose` and `phase` count for the first key only, or each later key
    // would seem to name them again. The key's own words are read after this and can set them.
    if (keys.size() > 1) {
      once.names_action = once.names_pose = false;
      once.phase.reset();
    }
    if (source) ReadOnce(*source, once);
  }
  return keys;
}

// Both ends are included: of 24 frames, 1 and 24 pass, while 0 and 25 fail.
int FrameWithin(const Node& number, int frames) {
  const int frame = number.Whole();
  if (frame < 1 || frame > frames) {
    number.Fail("frame " + number.Text() + " lies outside the symbol, whose `frames` is " +
                std::to_string(frames));
  }
  return frame;
}

}  // namespace content
