#pragma once

// Debug checks for faults that would otherwise show up later as a crash far
// from their cause. Compiled in only when TARNVALE_ASSERTS is defined (the
// dev and sanitizer builds); in release the condition is not evaluated.
//   TV_ASSERT(ref.IsAlive(), "a Ref was used after its target died");
// A failed check writes the condition, the message and the place to stderr
// and to the engine log, then aborts.

namespace tarnvale::engine::detail {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

// True on the thread that made the current runtime, and anywhere while no
// runtime exists (the runtime records its thread: MainThread.h).
bool OnMainThread();

}  // namespace tarnvale::engine::detail

#ifdef TARNVALE_ASSERTS
#define TV_ASSERTS_ENABLED 1
#define TV_ASSERT(cond, message) \
    ((cond) ? static_cast<void>(0) : ::tarnvale::engine::detail::AssertFailed(#cond, message, __FILE__, __LINE__))
#else
#define TV_ASSERTS_ENABLED 0
#define TV_ASSERT(cond, message) static_cast<void>(false && (cond))
#endif
