#pragma once

#include <deque>
#include <utility>

#include "platform/workers.h"

namespace platform::headless {

// Uses no threads, so that a run repeats exactly: a job waits, and then runs with its completion.
class DeferredWorkers final : public Workers {
 public:
  void Run(std::function<void()> job, std::function<void()> done) override {
    waiting_.push_back({std::move(job), std::move(done)});
  }

  // Each job runs through this, so that a tool can tell the work that a real device does off the
  // game's thread.
  using JobRunner = std::function<void(const std::function<void()>& job)>;
  void SetJobRunner(JobRunner runner) { runner_ = std::move(runner); }

  // While held nothing finishes, as behind a slow disk.
  void Hold(bool held) { held_ = held; }
  std::size_t pending() const { return waiting_.size(); }

  // Work that the completions ask for waits for the next call.
  void FinishPending() {
    for (std::size_t left = pending(); left > 0 && !held_ && !waiting_.empty(); --left) {
      const Work work = std::move(waiting_.front());
      waiting_.pop_front();
      if (work.job) runner_ ? runner_(work.job) : work.job();
      if (work.done) work.done();
    }
  }
  void DropPending() { waiting_.clear(); }

 private:
  struct Work {
    std::function<void()> job;
    std::function<void()> done;
  };

  std::deque<Work> waiting_;
  JobRunner runner_;
  bool held_ = false;
};

}  // namespace platform::headless
