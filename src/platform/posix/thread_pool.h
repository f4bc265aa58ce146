#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/workers.h"

namespace platform::posix {

// Jobs start in the order given. Destroying the pool waits for those under way and drops the rest,
// with all completions. Whatever a job has captured is destroyed on the owner's thread.
class ThreadPool final : public Workers {
 public:
  explicit ThreadPool(unsigned threads);
  ~ThreadPool() override;

  void Run(std::function<void()> job, std::function<void()> done) override;
  // Runs the completions of the jobs that have finished.
  void Complete();

 private:
  struct Work {
    std::function<void()> job;
    std::function<void()> done;
  };

  void Serve(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any work_arrived_;
  std::deque<Work> waiting_;
  std::deque<Work> finished_;
  std::vector<std::jthread> threads_;
};

}  // namespace platform::posix
