#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stage/display/container.h"
#include "stage/display/frame_ref.h"

namespace stage {

class Symbol;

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
  const Symbol* symbol() const;
  // The symbol's name; empty when it has none.
  const std::string& className() const;

  int currentFrame() const;
  int totalFrames() const;
  bool isPlaying() const;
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
  bool untouched() const;

  // What the program above the stage keeps on a clip. The stage only holds it.
  struct Annotations {
    virtual ~Annotations() = default;
  };
  std::unique_ptr<Annotations> annotations;
};

}  // namespace stage
