/*
 * Hands out indices from one atomic counter to the threads and to the caller, which works along
 * with them.
 */
#include "devtools/content/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "devtools/content/problems.h"

namespace content {

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  Problems problems;
  std::atomic<std::size_t> next = 0;
  const auto work_on = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      problems.Try([&] { work(index); });
    }
  };
  std::vector<std::jthread> threads;
  const std::size_t wanted = std::min<std::size_t>(count, std::thread::hardware_concurrency());
  while (threads.size() + 1 < wanted) threads.emplace_back(work_on);
  work_on();
  // Clearing joins the threads, so that each failure is recorded before ThrowIfAny looks.
  threads.clear();
  problems.ThrowIfAny();
}

}  // namespace content
