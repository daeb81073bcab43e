#include "foundation/tools/Extension.h"

namespace tarnvale {

namespace {

// Week of the year with weeks starting on Monday and the first week being
// the first one with at least four days in the year (the calendar's rule).
int WeekOfYearFirstFourDays(std::chrono::sys_days day) {
    using namespace std::chrono;
    const year_month_day ymd{day};
    const sys_days jan1 = sys_days{ymd.year() / January / 1};
    const int dayOfYear = static_cast<int>((day - jan1).count());       // 0-based
    const int dayOfWeek = static_cast<int>(weekday{day}.c_encoding());  // Sunday 0
    const int dayForJan1 = dayOfWeek - (dayOfYear % 7);
    constexpr int kMonday = 1;
    constexpr int kFullDays = 4;
    int offset = (kMonday - dayForJan1 + 14) % 7;
    if (offset != 0 && offset >= kFullDays) offset -= 7;
    const int weekDay = dayOfYear - offset;
    if (weekDay >= 0) return weekDay / 7 + 1;
    // Belongs to the last week of the year before.
    return WeekOfYearFirstFourDays(jan1 - days{1});
}

}  // namespace

std::vector<std::string_view> Extension::SplitAll(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    if (separator.empty()) {
        parts.push_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

int Extension::GetWeekOfYear(std::chrono::year_month_day date) {
    using namespace std::chrono;
    sys_days day{date};
    const weekday wd{day};
    // Monday to Wednesday belong to the week of the Thursday after them.
    if (wd == Monday || wd == Tuesday || wd == Wednesday) day += days{3};
    return WeekOfYearFirstFourDays(day);
}

}  // namespace tarnvale
