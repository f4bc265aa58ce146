#include "platform/posix/thread_pool.h"

#include <utility>

namespace platform::posix {

ThreadPool::ThreadPool(unsigned threads) {
  while (threads_.size() < threads) {
    threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
  }
}

ThreadPool::~ThreadPool() {
  // All at once, or the others would take new jobs while the first is being waited for.
  for (std::jthread& thread : threads_) thread.request_stop();
}

void ThreadPool::Run(std::function<void()> job, std::function<void()> done) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back({std::move(job), std::move(done)});
  work_arrived_.notify_one();
}

void ThreadPool::Complete() {
  std::unique_lock lock(mutex_);
  // One at a time, so that a completion that throws loses no other.
  for (std::size_t left = finished_.size(); left > 0; --left) {
    {
      const Work work = std::move(finished_.front());
      finished_.pop_front();
      lock.unlock();
      if (work.done) work.done();
    }
    lock.lock();
  }
}

void ThreadPool::Serve(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (work_arrived_.wait(lock, stop, [this] { return !waiting_.empty(); }) &&
         !stop.stop_requested()) {
    Work work = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    if (work.job) work.job();
    lock.lock();
    finished_.push_back(std::move(work));
  }
}

}  // namespace platform::posix
