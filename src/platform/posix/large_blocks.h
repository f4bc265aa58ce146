#pragma once

namespace platform::posix {

// Pictures come and go by the megabyte. Once the C library has given one such block back to the
// system, it keeps later ones of that size in its heaps, where a freed block is seldom returned:
// a hundred megabytes and more over a garden, most of all when pictures are decoded on other
// threads. After this call every block from a quarter of a megabyte up is given back when freed.
void ReturnLargeBlocksWhenFreed();

}  // namespace platform::posix
