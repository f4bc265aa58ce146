/*
 * Bakes the one thing that a sheet shows into a package of its own. A picture or a rig is first
 * strung into a clip by a Reel, one placement for each frame, while a symbol is baked as it is.
 * The setting is baked by the same baker, so that both indices belong to one package, which is
 * finished last.
 */
#include "devtools/content/sheet/subject.h"

#include "devtools/content/rig/stamps.h"
#include "devtools/content/timeline/symbol_baker.h"

namespace content {
namespace {

// Strings pages together into a clip.
class Reel {
 public:
  explicit Reel(PackageBuilder& package) : package_(package) {}

  void Add(const Page& page) { span_.placements.push_back({.page = pages_.Add(page)}); }

  void AddAction(const Rig& rig, const Node* name) {
    // Looked up before anything is added, so that a failure here leaves the reel as it was.
    const Action& action = rig.ActionNamed(name);
    // The label goes on the frame that is added next: after 12 placements, on 13.
    if (name) labels_.push_back({name->Text(), static_cast<int>(span_.placements.size()) + 1});
    // An action that plays once gets a further frame for its end. With 10 frames it runs from 0 to
    // 1 in tenths, and other kinds stop at 0.9.
    const int shown = action.frames() + (action.kind() == Action::Kind::kOnce ? 1 : 0);
    for (int frame = 0; frame < shown; ++frame) {
      Add(StampRig(rig, action.At(1.0 * frame / action.frames()), {}, package_));
    }
  }

  bool empty() const { return span_.placements.empty(); }

  int Finish(const std::string& name) {
    // Comes after the last Add, since the graphic is made from the pages gathered so far.
    span_.symbol = package_.Graphic(pages_);
    span_.last = static_cast<int>(span_.placements.size());
    return package_.Clip(name, {.frames = span_.last, .labels = labels_, .layers = {{span_}}});
  }

 private:
  PackageBuilder& package_;
  Pages pages_;
  stage::Span span_;
  std::vector<stage::Label> labels_;
};

int RigReel(const Node& name, const SheetRequest& request, SymbolBaker& baker, Problems& problems) {
  const Rig& rig = baker.RigNamed(name);
  Reel reel(baker.package());
  for (const std::string& label : request.labels) {
    const Node action = name.Saying(label);
    reel.AddAction(rig, &action);
  }
  if (request.labels.empty()) {
    for (const Node& entry : rig.definition().EntriesOf("actions")) {
      const Node action = entry.Key();
      // One broken action is reported and the rest are still shown, whereas a label that was asked
      // for fails outright.
      problems.Try([&] { reel.AddAction(rig, &action); });
    }
  }
  if (reel.empty()) reel.AddAction(rig, nullptr);
  return reel.Finish(name.Text());
}

}  // namespace

Subject BakeSubject(const SheetRequest& request, const Sources& sources, Cache& cache,
                    Problems& problems) {
  // Figures and their parts are small, and are looked at closely.
  constexpr double kCloser = 1.5;
  SymbolBaker baker(sources, problems);
  const Node name = Node::Word(request.symbol, sources.folder() / "");
  Subject subject;
  if (NamesPicture(name)) {
    Reel reel(baker.package());
    reel.Add({{baker.package().Picture(baker.drawings().Get(name), {})}});
    // Assigning the whole subject resets its other fields, so the setting and the package are
    // filled in afterwards.
    subject = {.symbol = reel.Finish(request.symbol), .drawn_around_origin = true};
  } else if (!sources.symbols().Find(name) && sources.rigs().Find(name)) {
    subject = {.symbol = RigReel(name, request, baker, problems), .drawn_around_origin = true};
  } else {
    for (const std::string& error : sources.rigs().UnreadableWithin(sources.folder())) {
      problems.Add(error);
    }
    subject.symbol = baker.SymbolNamed(name);
  }
  subject.setting =
      request.in.empty() ? subject.symbol : baker.SymbolNamed(name.Saying(request.in));
  const double scale = subject.drawn_around_origin ? kCloser : 1;
  // Empties the baker, so the symbols must all have been asked for by now.
  subject.package = std::move(baker.package()).Finish({subject.setting}, scale, cache, problems);
  return subject;
}

}  // namespace content
