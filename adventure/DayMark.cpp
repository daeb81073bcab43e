/*
 * Turns calendar dates into day numbers that can be compared and subtracted. Today prefers the
 * date from the setting, read through ParseDate, and falls back to the device's local date with a
 * logged error if the text is no date. Both ways end in Of.
 */
#include "adventure/DayMark.h"

#include <charconv>
#include <ctime>
#include <string>

#include "foundation/tools/Console.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

namespace {

std::optional<int> DayMarkNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "1x" fails. A minus sign is accepted, which is why
    // ParseDate checks month and day for values below 1 before casting them to unsigned.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int DayMark::Of(std::chrono::year_month_day date) {
    // 1 January 1970 gives 0, 1 January 1971 gives 365, and earlier dates are negative.
    return static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::optional<std::chrono::year_month_day> DayMark::ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> year = DayMarkNumber(text.substr(0, 4));
    const std::optional<int> month = DayMarkNumber(text.substr(5, 2));
    const std::optional<int> day = DayMarkNumber(text.substr(8, 2));
    if (!year || !month || !day || *month < 1 || *day < 1) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Refuses days the month does not have, such as 2023-02-30.
    if (!date.ok()) return std::nullopt;
    return date;
}

int DayMark::Today() {
    if (const std::optional<std::string> set = engine::Settings::GetString(kLocalDateSetting)) {
        if (const auto date = ParseDate(*set)) return Of(*date);
        Console::Error("DayMark", "Today()", "setting", kLocalDateSetting,
                       "is not a YYYY-MM-DD date:", engine::AsciiText::Printable(*set), "; the device's date is used");
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    return Of(std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                          std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                          std::chrono::day(static_cast<unsigned>(local.tm_mday))});
}

}  // namespace tarnvale
