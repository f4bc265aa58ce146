#include "platform/posix/large_blocks.h"

#include <malloc.h>

namespace platform::posix {

void ReturnLargeBlocksWhenFreed() {
  constexpr int kLargeBlock = 256 << 10;
  // Setting it also keeps the library from raising it.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void ReturnFreedPages() { malloc_trim(0); }

}  // namespace platform::posix
