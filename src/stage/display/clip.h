#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/display/container.h"
#include "stage/display/frame_ref.h"

namespace stage {

class Symbol;
struct ClipSymbol;

// A container whose children come and go with the frames of a timeline: an instance of a symbol.
//
// A new clip stands on frame 1 and plays. That frame's script runs once the code that placed the
// clip has returned, if the clip is then on the stage and still on frame 1. On every display frame
// the stage advances the clips on it that play.
class Clip : public Container {
 public:
  using Script = std::function<void(Clip&)>;

  // An empty clip of one frame.
  explicit Clip(Stage& stage);
  Clip(Stage& stage, const Symbol& symbol);
  Clip(Stage& stage, std::string_view symbol_name);
  ~Clip() override;

  // Null for an empty clip.
  const Symbol* symbol() const { return symbol_; }
  // The symbol's name; empty when it has none.
  const std::string& className() const;

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  bool isPlaying() const { return playing_; }
  // The last label at or before the current frame; empty when there is none.
  std::string_view currentLabel() const;
  // 0 when the clip has no such label.
  int FrameOfLabel(std::string_view label) const;

  void Play();
  void Stop();
  // Going to another frame runs its script before the call returns; going to the current one only
  // sets the play state. A number is held within the timeline; an unknown label throws.
  void PlayFrom(const FrameRef& frame);
  void StopAt(const FrameRef& frame);
  // Play from the neighbouring frame. At the end of the timeline the clip stays where it is.
  void StepForward();
  void StepBack();

  // Replaces what this one clip does on entering the frame, even from within that frame's script.
  void SetFrameScript(int frame, Script script);

  // True while the clip plays only because it is new: no script of it has run, and no code has
  // played or stopped it.
  bool untouched() const { return untouched_; }
  // True while the timeline of its parent sets its frame, as it does for a named figure, so that it
  // moves only in step with that parent.
  bool heldByTimeline() const;
  // How often it has been stopped, so that one who stops it too can tell others' stops from its
  // own.
  int stops() const { return stops_; }

  // What the program above the stage keeps on a clip. The stage only holds it.
  struct Annotations {
    virtual ~Annotations() = default;
  };
  std::unique_ptr<Annotations> annotations;

  Rect LocalBounds() const override;
  void Draw(DrawContext& context) const override;

 private:
  friend class Playheads;

  // What one layer of the timeline shows now.
  struct Layer {
    const Span* span = nullptr;
    DisplayObject* child = nullptr;  // also null once code has taken the child away
  };

  // The playhead: clip.cpp.
  int Resolve(const FrameRef& frame) const;
  void SetPlaying(bool playing);
  void EnterFrame(int frame);
  void RunScript();
  void RunFirstScript();
  void Advance();
  bool advancing() const { return playing_ && onStage() && totalFrames() > 1; }
  void MarkOnStage(bool on_stage) override;

  // The children that the timeline shows: clip_layers.cpp.
  void ShowFrame();
  Ref<DisplayObject> MakeChild(const Span& span) const;
  int DepthOfLayer(std::size_t layer) const;
  void Place(DisplayObject& child, const Span& span) const;
  void DrawChild(DrawContext& context, const DisplayObject& child) const;
  void Unlink(DisplayObject& child) override;
  bool CutsAway(const DisplayObject& child, Point local) const override;

  const Symbol* symbol_ = nullptr;
  Ref<const void> package_;  // of the symbol, which lives as long as it
  const ClipSymbol* timeline_;
  std::vector<Layer> layers_;
  std::map<int, Script> own_scripts_;
  int frame_ = 1;
  bool playing_ = true;
  bool untouched_ = true;
  int stops_ = 0;
  bool first_script_due_ = true;
  bool enlisted_ = false;  // in the stage's list of playing clips
};

}  // namespace stage
