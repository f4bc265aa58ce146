/*
 * Brings a subject to any wanted frame inside its setting, on a stage of its own. The constructor
 * loads a changed copy of the package; the clips are made by the first PlayTo, so that must come
 * before subject() or setting(). Rewind builds a new setting, searches it for the subject and
 * stops what lies around it, and PlayTo then steps forward from there.
 */
#include "devtools/content/sheet/player.h"

#include "stage/package/library.h"
#include "stage/text/fonts.h"

namespace content {
namespace {

using stage::Clip;

// Works by name in a single pass, so a symbol must be listed after those it shows for the chain to
// be followed to any depth.
std::set<std::string> SymbolsShowing(const stage::PackageData& package, int target) {
  std::set<std::string> names = {package.symbols[target].name};
  for (const stage::SymbolData& symbol : package.symbols) {
    const auto* clip = std::get_if<stage::ClipSymbol>(&symbol.body);
    if (!clip) continue;
    for (const stage::ClipSymbol::Layer& layer : clip->layers) {
      for (const stage::Span& span : layer) {
        if (names.contains(package.symbols[span.symbol].name)) names.insert(symbol.name);
      }
    }
  }
  return names;
}

}  // namespace

Player::Player(const Subject& subject, const SheetRequest& request)
    : request_(request),
      subject_name_(subject.package.symbols[subject.symbol].name),
      setting_name_(subject.package.symbols[subject.setting].name),
      leads_(SymbolsShowing(subject.package, subject.symbol)) {
  stage::PackageData package = subject.package;
  // The sheet shows the frames that were asked for, also those beyond a stop or a loop.
  std::get<stage::ClipSymbol>(package.symbols[subject.symbol].body).cues.clear();
  stage_.library().Add(request.package, std::move(package));
  for (const stage::FontData& font : subject.package.fonts) {
    stage_.fonts().Register(stage_.library().GetFont(font.className));
  }
}

void Player::Rewind() {
  stage_.Dispatch([&] {
    stage_.root().RemoveChildren();
    setting_ = stage_.Make<Clip>(setting_name_);
    stage_.root().AddChild(setting_);
  });
  const auto find_subject = [&] {
    Clip* found = Reveal(*setting_);
    if (!found) throw stage::Error("--in: " + setting_name_ + " never shows " + subject_name_);
    subject_ = stage::RefTo(*found);
  };
  // The subject is needed before the settings, as their paths are tried from it first and from the
  // setting otherwise. They may move clips and so replace the subject, hence the second search.
  find_subject();
  stage_.Dispatch([&] {
    for (const auto& [path, frame] : request_.settings) {
      (subject_->Find<Clip>(path) ? *subject_ : *setting_).GetClip(path).StopAt(frame);
    }
  });
  find_subject();
  StopAround(*setting_);
}

void Player::PlayTo(int frame) {
  // There is no playing backwards: from frame 9 to 4 means a new start and three steps.
  if (!subject_ || frame < subject_->currentFrame()) Rewind();
  while (subject_->currentFrame() < frame) {
    stage_.RunFrame();
    // The subject itself is stopped, so it is moved on by hand after each stage frame, while the
    // clips within it run by themselves.
    stage_.Dispatch([&] { subject_->StopAt(subject_->currentFrame() + 1); });
  }
}

// Moves each clip on the way to the nearest frame on which the subject is to be seen.
Clip* Player::Reveal(Clip& clip) const {
  if (clip.className() == subject_name_) return &clip;
  for (int tried = 0; tried < clip.totalFrames(); ++tried) {
    for (const stage::Ref<stage::DisplayObject>& child : clip.children()) {
      auto* inner = dynamic_cast<Clip*>(child.get());
      if (inner && leads_.contains(inner->className())) return Reveal(*inner);
    }
    // The next frame loses its script before the clip goes there, so that the script cannot lead
    // the search astray. After the last frame comes 1: 3 % 3 + 1.
    clip.SetFrameScript(clip.currentFrame() % clip.totalFrames() + 1, nullptr);
    clip.StopAt(clip.currentFrame() % clip.totalFrames() + 1);
  }
  return nullptr;
}

void Player::StopAround(Clip& clip) const {
  // Stops the subject too, but returns before its children.
  clip.Stop();
  if (&clip == subject_.get()) return;
  for (const stage::Ref<stage::DisplayObject>& child : clip.children()) {
    if (auto* inner = dynamic_cast<Clip*>(child.get())) StopAround(*inner);
  }
}

}  // namespace content
