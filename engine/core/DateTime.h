#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar time in the device's local time zone, to the millisecond.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static DateTime Now();
    static DateTime FromLocalTimestamp(int64_t secondsSinceEpoch);
    // Whole seconds since 1970-01-01 00:00 local time.
    int64_t ToLocalTimestamp() const;
    // Days since 1970-01-01 of the calendar date alone.
    int64_t DayNumber() const;
    // Accepts "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss" and an ISO 'T';
    // nothing for anything else, including impossible dates.
    static std::optional<DateTime> Parse(std::string_view text);
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace engine
