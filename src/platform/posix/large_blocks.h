#pragma once

namespace platform::posix {

// Pictures come and go by the megabyte. Once the C library has given one such block back to the
// system, it keeps later ones of that size in its heaps, where a freed block is seldom returned:
// a hundred megabytes and more over a garden, most of all when pictures are decoded on other
// threads. After this call every block from a quarter of a megabyte up is given back when freed.
void ReturnLargeBlocksWhenFreed();

// Gives back to the system the pages of the C library's heaps that hold no block in use: freed
// blocks between blocks in use stay in memory otherwise, until new blocks fill them. It holds each
// heap's lock while it goes through it, 10 ms and more for a garden's worth of freed blocks.
void ReturnFreedPages();

}  // namespace platform::posix
