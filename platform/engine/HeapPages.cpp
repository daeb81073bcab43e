#include "platform/engine/HeapPages.h"

#include <cstddef>
#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TARNVALE_HEAP_PAGES_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TARNVALE_HEAP_PAGES_SANITIZED 1
#endif

#if defined(__linux__) && defined(__GLIBC__) && !defined(TARNVALE_HEAP_PAGES_SANITIZED)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#define TARNVALE_HEAP_PAGES 1
#endif

namespace tarnvale::engine {

#if defined(TARNVALE_HEAP_PAGES)

namespace {

// How far the heap grows past a request: a wave's units land in ground
// already advised, and the heap seldom grows mid-frame.
constexpr int kHeapReserve = 64 << 20;
// Requests up to this size still come from the heap (so from large pages);
// setting the reserve stops glibc raising its threshold on its own.
constexpr int kMappedAbove = 4 << 20;

struct HeapAdvice {
    bool tried = false;
    bool on = false;
    std::uintptr_t advisedEnd = 0;
};

HeapAdvice& Advice() {
    static HeapAdvice advice;
    return advice;
}

std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

bool AdviseRange(std::uintptr_t from, std::uintptr_t to) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    from &= ~(page - 1);
    if (to <= from) return true;
    return ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
}

}  // namespace

bool PreferLargeHeapPages() {
    HeapAdvice& advice = Advice();
    if (advice.tried) {
        if (!advice.on) return false;
        const std::uintptr_t end = HeapEnd();
        // A trimmed heap grows again from lower down.
        if (end < advice.advisedEnd) advice.advisedEnd = end;
        if (end > advice.advisedEnd && AdviseRange(advice.advisedEnd, end)) advice.advisedEnd = end;
        return true;
    }
    advice.tried = true;
    if (::mallopt(M_TOP_PAD, kHeapReserve) == 0 || ::mallopt(M_MMAP_THRESHOLD, kMappedAbove) == 0) return false;
    // Make the heap take its reserve now, so that the advice comes before
    // anything is written there: pages already touched stay small. Should
    // the heap still have room, its next growth is advised by a later call.
    const std::uintptr_t start = HeapEnd();
    std::array<void*, 16> blocks{};
    for (void*& block : blocks) {
        if (HeapEnd() != start) break;
        block = std::malloc(64 << 10);
    }
    for (void* block : blocks) std::free(block);
    const std::uintptr_t end = HeapEnd();
    if (!AdviseRange(start, end)) return false;
    advice.on = true;
    advice.advisedEnd = end;
    return true;
}

#else

bool PreferLargeHeapPages() { return false; }

#endif

}  // namespace tarnvale::engine
