#include "bench/frame_meter.h"

#include "game/controllers/save_controller.h"
#include "game/run.h"
#include "game/tools/callback_event.h"
#include "stage/draw/cairo_renderer.h"

namespace bench {

FrameMeter::FrameMeter(drive::Session& session, TimedRenderer& renderer)
    : session_(session), renderer_(renderer) {
  watching_ += session_.frameBegins.Listen([this] {
    renderer_.TakePresentMilliseconds();
    renderer_.TakeFramesBegun();
    saved_ = false;
    off_thread_ = 0;
    frame_.Restart();
  });
  watching_ += session_.frameEnded.Listen([this] {
    const double work = frame_.Milliseconds() - renderer_.TakePresentMilliseconds() - off_thread_;
    if (saved_) measures_.saves.push_back(work);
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
    watching_game_ += saving.saved.Listen([this] { saved_ = true; });
    watching_game_ +=
        saving.restored.Listen([this] { measures_.restores.push_back(restore_.Milliseconds()); });
  });
  // Heard before the restore, which also begins when the garden has been created.
  watching_game_ += game::bus().createdLevel.RegisterAtEnd([this] { restore_.Restart(); });
}

void FrameMeter::Mark(const std::string& name) {
  if (name == "measure") measuring_ = true;
  if (name != "stop" || !measuring_) return;
  measuring_ = false;
  MeasureCairo();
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
