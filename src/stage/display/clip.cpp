/*
 * Moves a clip's playhead and runs its frame scripts. Jumps and ordinary playing both go through
 * EnterFrame, which first updates the children and then runs the script. The first frame is
 * different: the constructor shows it, MarkOnStage reports the clip to the stage's Playheads, and
 * RunFirstScript runs its script later. Changes of play state or of presence on the stage are
 * passed on through Enlist.
 */
#include "stage/display/clip.h"

#include <algorithm>

#include "stage/display/playheads.h"
#include "stage/package/library.h"
#include "stage/package/symbol.h"
#include "stage/stage.h"

namespace stage {
namespace {

const ClipSymbol kEmptyTimeline;
const std::string kNoName;

const ClipSymbol& TimelineOf(const Symbol& symbol) {
  const auto* const timeline = std::get_if<ClipSymbol>(&symbol.data().body);
  if (!timeline) throw Error("The symbol \"" + symbol.name() + "\" is no clip");
  return *timeline;
}

}  // namespace

Clip::Clip(Stage& stage) : Container(stage), timeline_(&kEmptyTimeline) {}

Clip::Clip(Stage& stage, const Symbol& symbol)
    : Container(stage),
      symbol_(&symbol),
      package_(symbol.package()),
      timeline_(&TimelineOf(symbol)),
      layers_(timeline_->layers.size()) {
  ShowFrame();
}

Clip::Clip(Stage& stage, std::string_view symbol_name)
    : Clip(stage, stage.library().GetSymbol(symbol_name)) {}

Clip::~Clip() = default;

const std::string& Clip::className() const { return symbol_ ? symbol_->name() : kNoName; }

int Clip::totalFrames() const { return timeline_->frames; }

std::string_view Clip::currentLabel() const {
  // Relies on labels sorted by frame. With labels at 1, 10 and 20, frame 12 finds 20 as the next
  // one and steps back to 10.
  const auto next = std::ranges::upper_bound(timeline_->labels, frame_, {}, &Label::frame);
  return next == timeline_->labels.begin() ? std::string_view() : std::prev(next)->name;
}

int Clip::FrameOfLabel(std::string_view label) const {
  const auto found = std::ranges::find(timeline_->labels, label, &Label::name);
  return found == timeline_->labels.end() ? 0 : found->frame;
}

void Clip::Play() { SetPlaying(true); }

void Clip::Stop() {
  ++stops_;
  SetPlaying(false);
}

void Clip::PlayFrom(const FrameRef& frame) {
  // Resolved first, so an unknown label throws before the play state changes. The state is set
  // before the frame is entered, so a Stop in that frame's script has the last word.
  const int number = Resolve(frame);
  Play();
  EnterFrame(number);
}

void Clip::StopAt(const FrameRef& frame) {
  const int number = Resolve(frame);
  Stop();
  EnterFrame(number);
}

void Clip::StepForward() { PlayFrom(frame_ + 1); }

void Clip::StepBack() { PlayFrom(frame_ - 1); }

void Clip::SetFrameScript(int frame, Script script) { own_scripts_[frame] = std::move(script); }

int Clip::Resolve(const FrameRef& frame) const {
  if (frame.label.empty()) return std::clamp(frame.number, 1, totalFrames());
  // Frames count from 1, which leaves 0 free to mean that the label was not found.
  if (const int number = FrameOfLabel(frame.label)) return number;
  throw Error(name() + " (" + className() + ") has no label \"" + frame.label + "\"");
}

void Clip::SetPlaying(bool playing) {
  playing_ = playing;
  untouched_ = false;
  stage().playheads_->Enlist(*this);
}

// Of 10 frames, 9 leads to 10 and 10 wraps round to 1.
void Clip::Advance() { EnterFrame(frame_ % totalFrames() + 1); }

void Clip::EnterFrame(int frame) {
  if (frame == frame_) return;
  // Off the stage, nothing else keeps a clip whose script drops the last hold on it.
  const Ref<DisplayObject> keep = weak_from_this().lock();
  frame_ = frame;
  // Leaving frame 1 forfeits its pending first script; coming back runs it as for any other frame.
  first_script_due_ = false;
  ShowFrame();
  // Those who heard of the children that came and went may have sent the clip elsewhere.
  if (frame_ == frame) RunScript();
}

void Clip::RunFirstScript() {
  // The stage is tested first, so a clip that is off it keeps its script due for later.
  if (onStage() && std::exchange(first_script_due_, false)) RunScript();
}

void Clip::RunScript() {
  const auto run = [this](const Script& script) {
    if (!script) return;
    untouched_ = false;
    const DepthGuard depth = stage().playheads_->EnterScript(*this);
    script(*this);
  };
  // A script set on this clip replaces all of the symbol's for the frame; an empty one silences
  // the frame.
  if (const auto own = own_scripts_.find(frame_); own != own_scripts_.end()) {
    run(Script(own->second));  // a copy, because it may replace itself
  } else if (symbol_) {
    for (const Script& script : symbol_->ScriptsAt(frame_)) run(script);
  }
}

void Clip::MarkOnStage(bool on_stage) {
  if (on_stage && first_script_due_) stage().playheads_->AddNewClip(*this);
  Container::MarkOnStage(on_stage);
  // Comes after the base class's part, because whether a clip advances depends on onStage().
  stage().playheads_->Enlist(*this);
}

}  // namespace stage
