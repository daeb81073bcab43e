#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/tools/TextFormat.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"

namespace tarnvale {

enum class LogEnum : std::int32_t { Message = 0, Warning = 1, Error = 2 };

// The game's one logger. A line is a list of parts (class, operation, text,
// values) joined by one blank; an absent part reads "null". The Debug family
// is kept at every call site but prints nothing, so only the plain family
// reaches the engine's log.
class Console final : public engine::LogSink {
public:
    // Four colour bytes, as the colour helpers take them.
    struct Rgba32 {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 255;
    };

    template <class... Parts>
    static void Log(const Parts&... parts) {
        Log(LogEnum::Message, ' ', parts...);
    }
    template <class... Parts>
    static void Warning(const Parts&... parts) {
        Log(LogEnum::Warning, ' ', parts...);
    }
    template <class... Parts>
    static void Error(const Parts&... parts) {
        Log(LogEnum::Error, ' ', parts...);
    }
    template <class... Parts>
    static void Log(LogEnum type, char separator, const Parts&... parts) {
        const std::string line = Join(separator, parts...);
        switch (type) {
            case LogEnum::Message: engine::Log::Message(line); break;
            case LogEnum::Warning: engine::Log::Warning(line); break;
            case LogEnum::Error: engine::Log::Error(line); break;
            default: break;  // built and dropped
        }
    }

    // Kept at call sites for reading the code; they print nothing.
    template <class... Parts>
    static void DebugLog(const Parts&...) {}
    template <class... Parts>
    static void DebugWarning(const Parts&...) {}
    template <class... Parts>
    static void DebugError(const Parts&...) {}
    template <class... Parts>
    static void DebugLog(LogEnum, char, const Parts&...) {}
    static void Assert(bool, std::string_view) {}

    // The parts joined as Log joins them; the colour leaves the text as it is.
    template <class... Parts>
    static std::string SetColor(const engine::Color& colour, char separator, const Parts&... parts) {
        (void)colour;
        return Join(separator, parts...);
    }
    template <class... Parts>
    static std::string SetRedColor(const Parts&... source) {
        return SetColor(engine::Color(1, 0, 0, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetGreenColor(const Parts&... source) {
        return SetColor(engine::Color(0, 1, 0, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetBlueColor(const Parts&... source) {
        return SetColor(engine::Color(0, 0, 1, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetCyanColor(const Parts&... source) {
        return SetColor(engine::Color(0, 1, 1, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetMagentaColor(const Parts&... source) {
        return SetColor(engine::Color(1, 0, 1, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetYellowColor(const Parts&... source) {
        return SetColor(engine::Color(1, 0.92f, 0.016f, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetWhiteColor(const Parts&... source) {
        return SetColor(engine::Color(1, 1, 1, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetBlackColor(const Parts&... source) {
        return SetColor(engine::Color(0, 0, 0, 1), ' ', source...);
    }
    template <class... Parts>
    static std::string SetGrayColor(const Parts&... source) {
        return SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1), ' ', source...);
    }
    // "#RRGGBB", upper-case hex; alpha is not written.
    static std::string ColorToHex(Rgba32 colour);

    // The parts' text forms with `separator` between neighbours.
    template <class... Parts>
    static std::string Join(char separator, const Parts&... parts) {
        std::string line;
        bool first = true;
        ((AppendPart(line, separator, first, parts)), ...);
        (void)separator;  // unused when there are no parts
        (void)first;
        return line;
    }

    // The log-handler form: Set() puts a Console in front of the engine
    // log's current sink and UnSet() puts that sink back. Unused by the game.
    static void Set();
    static void UnSet();
    static bool IsSet();

    // Forwards unchanged to the sink that was installed before.
    void Write(engine::LogLevel level, std::string_view line) override;
    ~Console() override;

private:
    explicit Console(engine::LogSink* defaultLogHandler) : defaultLogHandler_(defaultLogHandler) {}

    template <class Part>
    static void AppendPart(std::string& line, char separator, bool& first, const Part& part) {
        if (!first) line.push_back(separator);
        first = false;
        line += TextFormat::ToTextOrNull(part);
    }

    engine::LogSink* defaultLogHandler_;
};

}  // namespace tarnvale
