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

  // While held nothing finishes, as behind a slow disk.
  void Hold(bool held) { held_ = held; }
  std::size_t pending() const { return waiting_.size(); }

  // Work that the completions ask for waits for the next call.
  void FinishPending() {
    for (std::size_t left = pending(); left > 0 && !held_ && !waiting_.empty(); --left) {
      const Work work = std::move(waiting_.front());
      waiting_.pop_front();
      if (work.job) work.job();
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
  bool held_ = false;
};

}  // namespace platform::headless
