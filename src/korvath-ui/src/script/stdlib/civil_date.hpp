#pragma once
// The calendar behind the scripts' `date`: a count of seconds since 1970-01-01 00:00:00 UTC
// split into its civil date and time (proleptic Gregorian calendar, no time zone) and
// formatted with the strftime-like specifiers the interface scripts use.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvath::ui {

struct CivilTime {
    int64_t year = 1970;
    uint32_t month = 1;  // 1..12
    uint32_t day = 1;    // 1..31
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;
    uint32_t weekday = 4;   // 0 Sunday .. 6 Saturday
    uint32_t year_day = 1;  // 1..366
};

// Floor division into days, so times before 1970 fall on the day before.
CivilTime civil_time_from_seconds(int64_t seconds);

// The text of the format with each specifier replaced; unknown specifiers copy through.
std::string civil_time_format(std::string_view format, const CivilTime& t);

// A script number as whole seconds: NaN reads as 0, values beyond the 64-bit range saturate,
// fractions are cut toward zero.
int64_t whole_seconds_from_number(double seconds);

}  // namespace korvath::ui
