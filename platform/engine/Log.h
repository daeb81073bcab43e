#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale::engine {

enum class LogLevel { Message, Warning, Error };

// Where log lines end up. Write may be called from any thread; the facade
// serialises calls, so a sink only needs its own locking for its readers.
class LogSink {
public:
    virtual ~LogSink();
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class StderrLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

// Keeps every line in memory, for tests that check what was logged.
class CaptureLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level = LogLevel::Message;
        std::string text;
    };

    void Write(LogLevel level, std::string_view line) override;

    std::vector<Line> Lines() const;
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// The engine's three-level log. Network and HTTP threads log too, so every
// call goes through one lock; the sink is never called concurrently.
class Log {
public:
    static void Message(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // nullptr restores the stderr sink. The caller keeps ownership and must
    // uninstall a sink before destroying it.
    static void SetSink(LogSink* sink);
    // The installed sink; nullptr while the stderr default is in use.
    static LogSink* Sink();

    static const char* LevelName(LogLevel level);
};

}  // namespace tarnvale::engine
