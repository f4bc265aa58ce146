#pragma once

#include <stdexcept>

namespace drive {

// A line of a walkthrough that did not hold, or could not be understood.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace drive
