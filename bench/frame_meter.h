#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench/stopwatch.h"
#include "bench/timed_renderer.h"
#include "devtools/drive/session.h"
#include "game/types.h"

namespace bench {

// What one walkthrough showed of the game's speed.
struct Measures {
  std::vector<double> frameWork;  // milliseconds of each frame between `mark measure` and `stop`
  int framesDrawn = 0;            // of those
  double cairoFrame = 0;          // compositing the last measured frame on the processor
  std::vector<double> saves;      // each frame's work up to the end of a save of the garden
  std::vector<double> restores;   // from the garden's creation to the end of its restore
  // From the moment a garden is asked for to the end of its first drawn frame, without the driver's
  // presents; and the bare decoding of that frame's pictures.
  std::vector<double> readies;
  std::vector<double> firstFrameDecodes;
};

// Times every display frame of a session: the game's own work, without the driver's present and
// without what a real device does on other threads, which a headless one does within the frame.
class FrameMeter {
 public:
  FrameMeter(drive::Session& session, TimedRenderer& renderer);

  const Measures& measures() const { return measures_; }

 private:
  void WatchGame();
  void Mark(const std::string& name);
  void MeasureCairo();
  void MeasureReady();

  drive::Session& session_;
  TimedRenderer& renderer_;
  game::Subscriptions watching_;
  game::Subscriptions watching_game_;
  Stopwatch frame_;
  double off_thread_ = 0;  // of the frame under way
  Stopwatch restore_;
  Stopwatch ready_;
  std::optional<double> readying_;  // the driver's milliseconds since the garden was asked for
  bool measuring_ = false;
  Measures measures_;
};

}  // namespace bench
