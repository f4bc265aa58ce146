#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace content {

// Gathers what is wrong, from any thread, so that one run reports all of it.
class Problems {
 public:
  // A message that is already known is left out.
  void Add(const std::string& message);
  // Adds whatever the action throws.
  void Try(const std::function<void()>& action);
  // One Error, with a line for each problem.
  void ThrowIfAny() const;

 private:
  std::mutex mutex_;
  std::vector<std::string> messages_;
};

}  // namespace content
