#include "platform/posix/large_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace platform::posix {
namespace {

std::size_t ResidentBytes() {
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void* Touched(std::size_t bytes) { return std::memset(std::malloc(bytes), 1, bytes); }

TEST(LargeBlocks, GoBackToTheSystemWhenFreed) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer brings an allocator of its own";
#endif
  ReturnLargeBlocksWhenFreed();
  // Freeing a first large block is what would raise the library's threshold.
  std::free(Touched(24 << 20));
  const std::size_t before = ResidentBytes();
  void* second = Touched(16 << 20);
  void* after_it = std::malloc(64);  // so that the heap cannot simply shrink from its top
  std::free(second);
  EXPECT_LT(ResidentBytes(), before + (4 << 20));
  std::free(after_it);
}

TEST(LargeBlocks, FreedPagesBetweenBlocksInUseGoBack) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer brings an allocator of its own";
#endif
  ReturnLargeBlocksWhenFreed();
  // Blocks under the threshold, each followed by a small one that stays, as the poses of a garden
  // lie among what the next one brought: freed, they cannot join up, nor the heap shrink.
  constexpr std::size_t kBlock = 128 << 10;
  std::vector<void*> freed, kept;
  for (int i = 0; i < 128; ++i) {
    freed.push_back(Touched(kBlock));
    kept.push_back(Touched(64));
  }
  for (void* block : freed) std::free(block);
  const std::size_t before = ResidentBytes();
  ReturnFreedPages();
  EXPECT_LT(ResidentBytes() + (12 << 20), before);
  for (void* block : kept) std::free(block);
}

}  // namespace
}  // namespace platform::posix
