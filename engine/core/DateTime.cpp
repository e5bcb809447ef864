/*
 * Converts between calendar fields, text and counts of seconds or days, with 1970-01-01 as day 0.
 * The timestamps count local wall-clock time: ToLocalTimestamp and FromLocalTimestamp apply no
 * zone offset, and only Now asks the system for the local time. Parse is the one path that checks
 * ranges; the arithmetic takes the fields as they are.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Howard Hinnant's days-from-civil: exact for the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last; January and February count to the
    // year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
    // 719468 is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValid(const DateTime& t) {
    // The month is checked first because DaysInMonth indexes its table with it.
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 &&
           t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

DateTime FromTm(const std::tm& tm) {
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

}  // namespace

DateTime DateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime result = FromTm(local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    result.millisecond = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count());
    return result;
}

DateTime DateTime::FromLocalTimestamp(int64_t secondsSinceEpoch) {
    // Rounds down, so the rest is never negative: -1 gives day -1 and rest 86399, which is
    // 1969-12-31 23:59:59.
    const int64_t days = secondsSinceEpoch >= 0 ? secondsSinceEpoch / 86400 : (secondsSinceEpoch - 86399) / 86400;
    int64_t rest = secondsSinceEpoch - days * 86400;
    // Civil from days (inverse of DaysFromCivil).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0, so 9 is December and 10 is January, which belongs to the
    // next calendar year.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    DateTime t{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), 0, 0, 0, 0};
    t.hour = static_cast<int>(rest / 3600);
    rest %= 3600;
    t.minute = static_cast<int>(rest / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int64_t DateTime::ToLocalTimestamp() const {
    // Milliseconds are left out.
    return DayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}

int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string owned(text);
    DateTime t;
    char dateSeparator1 = 0, dateSeparator2 = 0, timeSeparator = 0;
    int consumed = 0;
    // %n notes the length read up to the day and does not count as a field. "2024-05-06" gives 5
    // fields and consumed 10, its whole length; "2024-05-06 10" gives 7 and is refused.
    const int fields = std::sscanf(owned.c_str(), "%4d%c%2d%c%2d%n%c%2d:%2d:%2d", &t.year, &dateSeparator1, &t.month,
                                   &dateSeparator2, &t.day, &consumed, &timeSeparator, &t.hour, &t.minute, &t.second);
    const bool separatorsMatch = dateSeparator1 == dateSeparator2 && (dateSeparator1 == '-' || dateSeparator1 == '/');
    if (fields < 5 || !separatorsMatch) return std::nullopt;
    if (fields == 5) {
        if (static_cast<size_t>(consumed) != owned.size()) return std::nullopt;
    } else if (fields != 9 || (timeSeparator != ' ' && timeSeparator != 'T')) {
        return std::nullopt;
    }
    if (!IsValid(t)) return std::nullopt;
    return t;
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

}  // namespace engine
