#pragma once

#include <string>
#include <string_view>

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// Where the platform reports low memory. It outlives scene switches.
class MemoryManager final : public SingletonComponent<MemoryManager> {
public:
    // Writes the notice and the real time since start-up to the frame-rate
    // display's on-screen log (to the game's log in a build without it).
    void MemoryWarning(const std::string& msg);
    // The on-screen log sets itself here once, when the program starts; it
    // is built only with the diagnostics.
    static void SetNoticeLog(void (*log)(std::string_view line)) { noticeLog_ = log; }

protected:
    void OnCreate() override;

private:
    // Program-wide wiring, not game state: it outlives every runtime.
    static inline void (*noticeLog_)(std::string_view line) = nullptr;
};

}  // namespace tarnvale
