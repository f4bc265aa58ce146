/*
 * Collects messages under a lock, dropping repeats, and joins them into one error.
 */
#include "devtools/content/problems.h"

#include <algorithm>

#include "platform/error.h"

namespace content {

void Problems::Add(const std::string& message) {
  const std::scoped_lock lock(mutex_);
  if (std::ranges::count(messages_, message) == 0) messages_.push_back(message);
}

void Problems::Try(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Add(error.what());
  }
}

// Takes no lock, so call it once all threads that add problems are done.
void Problems::ThrowIfAny() const {
  if (messages_.empty()) return;
  std::string all;
  for (const std::string& message : messages_) all += (all.empty() ? "" : "\n") + message;
  throw platform::Error(all);
}

}  // namespace content
