#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace tarnvale {

// A calendar day as one number that grows by one a day, across the end of a
// year too: the days from 1 January 1970 to the device's local date. The
// setting "device.localDate" ("YYYY-MM-DD") stands in for the device's date,
// so tests and scripted runs can live on a chosen day.
class DayMark final {
public:
    static constexpr const char* kLocalDateSetting = "device.localDate";

    static int Today();
    static int Of(std::chrono::year_month_day date);
    // Nothing for a text that is not a valid "YYYY-MM-DD" date.
    static std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
};

}  // namespace tarnvale
