#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The error that all our code throws. It remembers where it came from, for the error report.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);

  // The message, then one line for each call that led to the throw.
  std::string StackTrace() const;

 private:
  std::vector<void*> calls_;
};

}  // namespace platform
