#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace tarnvale {

// The unit of a notification's fire delay and repeat interval.
enum class NotificationTimeUnit : std::int32_t { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

// One local notification as scene data: its text, when it fires counted
// from the moment it is scheduled, the night hours it must not fire in, how
// often it repeats and the payload the game gets back when it is opened.
class NotificationContainer final : public engine::Component {
public:
    struct Settings {
        std::string messageKey;
        int fireDelay = 1;
        NotificationTimeUnit fireUnit = NotificationTimeUnit::Days;
        // Local hours [quietFromHour, quietToHour) wrap over midnight when
        // from > to; equal hours mean no quiet time.
        int quietFromHour = 0;
        int quietToHour = 0;
        int repeatInterval = 0;
        NotificationTimeUnit repeatUnit = NotificationTimeUnit::Days;
        std::string payload;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const std::string& MessageKey() const { return settings_.messageKey; }
    const std::string& Payload() const { return settings_.payload; }
    std::chrono::seconds FireDelay() const { return Span(settings_.fireDelay, settings_.fireUnit); }
    std::chrono::seconds RepeatInterval() const { return Span(settings_.repeatInterval, settings_.repeatUnit); }
    // The fire time for a notification scheduled at `now`, moved out of the
    // quiet hours to their end.
    std::chrono::system_clock::time_point FireTime(std::chrono::system_clock::time_point now) const;

protected:
    void OnCreate() override;

private:
    static std::chrono::seconds Span(int count, NotificationTimeUnit unit);

    Settings settings_;
};

}  // namespace tarnvale
