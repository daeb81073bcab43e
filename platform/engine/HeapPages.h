#pragma once

namespace tarnvale::engine {

// Backs the heap with the system's large pages where it has them. A battle
// frame walks thousands of small objects spread over tens of megabytes:
// with small pages much of the frame goes to address translation. The first
// call sets the heap to grow in large steps and advises the reserve before
// anything lands in it; later calls advise only what the heap grew by, so a
// frame may call it. Where large pages or the advice do not exist, or under
// a sanitizer's own allocator, it does nothing and says false.
bool PreferLargeHeapPages();

}  // namespace tarnvale::engine
