#include "platform/engine/Assert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace tarnvale::engine::detail {
namespace {
// Read from any thread (an event raised on a worker is the fault we look for).
std::atomic<std::thread::id> g_mainThread{};
}  // namespace

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    const std::string text =
        std::string("Assertion failed: ") + message + " (" + condition + ") at " + file + ":" + std::to_string(line);
    // Straight to stderr first: the log sink may be a capture nobody reads
    // once we abort.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    if (Log::Sink() != nullptr) Log::Error(text);
    std::abort();
}

bool OnMainThread() {
    const std::thread::id main = g_mainThread.load(std::memory_order_relaxed);
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

std::thread::id ExchangeMainThread(std::thread::id thread) { return g_mainThread.exchange(thread); }

}  // namespace tarnvale::engine::detail
