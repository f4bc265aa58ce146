#pragma once

#include <vector>

#include "platform/headless/deferred_workers.h"
#include "platform/headless/failing_files.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/options.h"
#include "platform/headless/recorded_audio.h"
#include "platform/headless/recorded_system.h"
#include "platform/headless/scripted_network.h"
#include "platform/headless/scripted_rating.h"
#include "platform/headless/virtual_clock.h"
#include "platform/platform.h"

namespace platform::headless {

// A device without screen, speakers or real time, for tests and tools. A run on it repeats exactly
// from its options. Each accessor gives the part's own type, which can be scripted and inspected.
class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(const Options& options = {});

  RecordedAudio& audio() override { return audio_; }
  VirtualClock& clock() override { return clock_; }
  FailingFiles& files() override { return files_; }
  ScriptedNetwork& network() override { return network_; }
  Random& random() override { return random_; }
  ScriptedRating& rating() override { return rating_; }
  RecordedSystem& system() override { return system_; }
  HeadlessWindow& window() override { return window_; }
  DeferredWorkers& workers() override { return workers_; }

  std::vector<Event> Poll() override;
  void SleepUntil(double milliseconds) override { clock_.AdvanceTo(milliseconds); }

  // The next Poll hands it over.
  void Inject(const Event& event) { events_.push_back(event); }

  // Call between two runs of the game. What the process's end would take with it is dropped: work
  // under way, events and sounds. Files, time and the records of what happened stay.
  void EndRun();

 private:
  std::vector<Event> events_;
  VirtualClock clock_;
  Random random_;
  FailingFiles files_;
  RecordedAudio audio_{clock_};
  ScriptedRating rating_;
  RecordedSystem system_;
  HeadlessWindow window_;
  DeferredWorkers workers_;
  ScriptedNetwork network_{workers_};
};

}  // namespace platform::headless
