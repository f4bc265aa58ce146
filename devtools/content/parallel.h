#pragma once

#include <cstddef>
#include <functional>

namespace content {

// Calls `work` with each index below `count`, on all processors. All of it is tried; what failed is
// then thrown as one Error.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace content
