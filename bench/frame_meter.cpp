#include "bench/frame_meter.h"

#include "game/controllers/save_controller.h"
#include "game/run.h"
#include "game/tools/callback_event.h"
#include "stage/draw/cairo_renderer.h"

namespace bench {
namespace {

// Takes the decoded pictures of a frame and draws nothing.
class DecodingOnly final : public platform::Renderer {
 public:
  std::unique_ptr<platform::Texture> Upload(const platform::Image&) override {
    return std::make_unique<platform::Texture>();
  }
  void BeginFrame() override {}
  void Draw(const platform::Texture*, const platform::Matrix&, platform::Tint) override {}
  void PushClip(const platform::Rect&) override {}
  void PopClip() override {}
  void BeginMasked(const platform::Rect&) override {}
  void EndMasked(const platform::Texture*, const platform::Matrix&, platform::MaskMode) override {}
  platform::Image ReadPixels() override { return {}; }
  void Present() override {}
};

}  // namespace

FrameMeter::FrameMeter(drive::Session& session, TimedRenderer& renderer)
    : session_(session), renderer_(renderer) {
  watching_ += session_.frameBegins.Listen([this] {
    renderer_.TakePresentMilliseconds();
    renderer_.TakeFramesBegun();
    off_thread_ = 0;
    frame_.Restart();
  });
  watching_ += session_.frameEnded.Listen([this] {
    const double present = renderer_.TakePresentMilliseconds();
    const double work = frame_.Milliseconds() - present - off_thread_;
    // What the workers do counts, as if there were no other core.
    if (readying_) *readying_ += present;
    if (readying_ && renderer_.framesBegun() > 0) MeasureReady();
    if (!measuring_) return;
    measures_.frameWork.push_back(work);
    measures_.framesDrawn += renderer_.TakeFramesBegun();
  });
  session_.device().workers().SetJobRunner([this](const std::function<void()>& job) {
    const Stopwatch taken;
    job();
    off_thread_ += taken.Milliseconds();
  });
  watching_ += session_.launched.Listen([this] { WatchGame(); });
  watching_ += session_.marked.Listen([this](const std::string& name) { Mark(name); });
}

void FrameMeter::WatchGame() {
  watching_game_.Cancel();
  watching_game_ += game::bus().InitedMain.Register([this] {
    game::SaveController& saving = *game::SaveController::me;
    // The frame's work up to the end of the save, without the drawing that follows it.
    watching_game_ += saving.saved.Listen(
        [this] { measures_.saves.push_back(frame_.Milliseconds() - off_thread_); });
    watching_game_ +=
        saving.restored.Listen([this] { measures_.restores.push_back(restore_.Milliseconds()); });
  });
  // Heard before the restore, which also begins when the garden has been created.
  watching_game_ += game::bus().createdLevel.RegisterAtEnd([this] { restore_.Restart(); });
  // Before the garden is made.
  watching_game_ += game::bus().preGotoLevel.RegisterAtEnd([this] {
    ready_.Restart();
    readying_ = 0;
  });
}

void FrameMeter::Mark(const std::string& name) {
  if (name == "measure") measuring_ = true;
  if (name != "stop" || !measuring_) return;
  measuring_ = false;
  MeasureCairo();
}

// Beside the time it took, a renderer that keeps no pixels shows what decoding alone takes.
void FrameMeter::MeasureReady() {
  measures_.readies.push_back(ready_.Milliseconds() - *readying_);
  readying_.reset();
  DecodingOnly decoding;
  const Stopwatch taken;
  game::theStage().Screenshot(decoding);
  measures_.firstFrameDecodes.push_back(taken.Milliseconds());
}

// The second picture, once the first has put every texture in place.
void FrameMeter::MeasureCairo() {
  stage::CairoRenderer cairo(session_.device().window().size());
  game::theStage().Screenshot(cairo);
  const Stopwatch taken;
  game::theStage().Screenshot(cairo);
  measures_.cairoFrame = taken.Milliseconds();
}

}  // namespace bench
