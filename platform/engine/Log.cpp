/*
 * Sends each log line to one sink that can be changed at run time, with stderr used while none is
 * installed. The level helpers lead to Write, which picks the sink and calls it under the state's
 * mutex. SetSink takes the same mutex, so once it returns, no call made through Write is still
 * inside the old sink. The capture sink has a second lock because its readers bypass the first.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace tarnvale::engine {

namespace {

struct LogState {
    std::mutex mutex;
    StderrLogSink fallback;
    LogSink* sink = nullptr;
};

LogState& State() {
    // Built on first use, so static initialisers in other files can already log; the language
    // makes that first construction thread-safe.
    static LogState state;
    return state;
}

}  // namespace

LogSink::~LogSink() = default;

void StderrLogSink::Write(LogLevel level, std::string_view line) {
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(line.size()), line.data());
}

void CaptureLogSink::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(Line{level, std::string(line)});
}

std::vector<CaptureLogSink::Line> CaptureLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk it while other threads log.
    return lines_;
}

bool CaptureLogSink::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int CaptureLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& line : lines_) {
        if (line.level == level) {
            ++count;
        }
    }
    return count;
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Log::Message(std::string_view line) { Write(LogLevel::Message, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    LogSink* sink = state.sink != nullptr ? state.sink : &state.fallback;
    // The mutex is held here and is not recursive: a sink's Write must not log or call SetSink
    // itself.
    sink->Write(level, line);
}

void Log::SetSink(LogSink* sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = sink;
}

LogSink* Log::Sink() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.sink;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Message: return "Message";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "Message";
}

}  // namespace tarnvale::engine
