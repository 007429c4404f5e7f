#include "script/stdlib/civil_date.hpp"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace korvath::ui {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool leap_year(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::string_view abbreviation(std::string_view name) { return name.substr(0, 3); }

}  // namespace

CivilTime civil_time_from_seconds(int64_t seconds) {
    const int64_t days = floor_div(seconds, kSecondsPerDay);
    int64_t of_day = seconds % kSecondsPerDay;
    if (of_day < 0) of_day += kSecondsPerDay;

    // Eras of 146097 days counted from 1 March 0000.
    const int64_t z = days + 719468;
    const int64_t era = floor_div(z, 146097);
    const int64_t doe = z - era * 146097;                                  // 0..146096
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // 0..365, from 1 March
    const int64_t mp = (5 * doy + 2) / 153;                                // 0..11, March first
    CivilTime t;
    t.day = uint32_t(doy - (153 * mp + 2) / 5 + 1);
    t.month = uint32_t(mp < 10 ? mp + 3 : mp - 9);
    t.year = yoe + era * 400 + (t.month <= 2 ? 1 : 0);
    t.hour = uint32_t(of_day / 3600);
    t.minute = uint32_t(of_day / 60 % 60);
    t.second = uint32_t(of_day % 60);
    int64_t weekday = (days + 4) % 7;  // 1970-01-01 was a Thursday
    if (weekday < 0) weekday += 7;
    t.weekday = uint32_t(weekday);
    static constexpr std::array<uint32_t, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    t.year_day = kDaysBefore[t.month - 1] + t.day + (t.month > 2 && leap_year(t.year) ? 1 : 0);
    return t;
}

std::string civil_time_format(std::string_view format, const CivilTime& t) {
    const std::string_view weekday = kWeekdays[t.weekday];
    const std::string_view month = kMonths[t.month - 1];
    const int64_t short_year = ((t.year % 100) + 100) % 100;
    const uint32_t hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 == format.size()) {
            out += '%';
            break;
        }
        const char spec = format[++i];
        switch (spec) {
            case 'a': out += abbreviation(weekday); break;
            case 'A': out += weekday; break;
            case 'b':
            case 'h': out += abbreviation(month); break;
            case 'B': out += month; break;
            case 'c':
                out += fmt::format("{} {} {:2} {:02}:{:02}:{:02} {}", abbreviation(weekday), abbreviation(month), t.day,
                                   t.hour, t.minute, t.second, t.year);
                break;
            case 'd': out += fmt::format("{:02}", t.day); break;
            case 'H': out += fmt::format("{:02}", t.hour); break;
            case 'I': out += fmt::format("{:02}", hour12); break;
            case 'j': out += fmt::format("{:03}", t.year_day); break;
            case 'm': out += fmt::format("{:02}", t.month); break;
            case 'M': out += fmt::format("{:02}", t.minute); break;
            case 'p': out += t.hour < 12 ? "AM" : "PM"; break;
            case 'S': out += fmt::format("{:02}", t.second); break;
            case 'w': out += fmt::format("{}", t.weekday); break;
            case 'x': out += fmt::format("{:02}/{:02}/{:02}", t.month, t.day, short_year); break;
            case 'X': out += fmt::format("{:02}:{:02}:{:02}", t.hour, t.minute, t.second); break;
            case 'y': out += fmt::format("{:02}", short_year); break;
            case 'Y': out += fmt::format("{}", t.year); break;
            case '%': out += '%'; break;
            default:
                out += '%';
                out += spec;
        }
    }
    return out;
}

int64_t whole_seconds_from_number(double seconds) {
    if (std::isnan(seconds)) return 0;
    // 2^63 as a double: every double below it and at least -2^63 converts exactly.
    constexpr double kLimit = 9223372036854775808.0;
    if (seconds >= kLimit) return std::numeric_limits<int64_t>::max();
    if (seconds <= -kLimit) return std::numeric_limits<int64_t>::min();
    return int64_t(seconds);
}

}  // namespace korvath::ui
