#pragma once

#include <string_view>

namespace tarnvale {

// Where the game writes lines meant for the on-screen diagnostic log. That
// log is built only with the diagnostics; it sets itself here once, when the
// program starts. Without it a line goes to the game's debug log.
class DiagnosticLog {
public:
    using Sink = void (*)(std::string_view line);

    static void SetSink(Sink sink) { sink_ = sink; }
    static Sink CurrentSink() { return sink_; }
    // To the on-screen log when there is one, else as a debug warning.
    static void Write(std::string_view line);

private:
    // Program-wide wiring, not game state: it outlives every runtime.
    static inline Sink sink_ = nullptr;
};

}  // namespace tarnvale
