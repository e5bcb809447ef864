/*
 * Checks DateTime's conversion to and from seconds since the start of 1970, and which texts its
 * parser takes. Both work on plain calendar fields.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace {

using engine::DateTime;

TEST(DateTimeTest, TimestampRoundTripsAndCountsFromTheEpoch) {
    const DateTime t{2024, 2, 29, 23, 59, 58};
    EXPECT_EQ(DateTime{}.ToLocalTimestamp(), 0);
    EXPECT_EQ(DateTime::FromLocalTimestamp(t.ToLocalTimestamp()), t);
    EXPECT_EQ((DateTime{1970, 1, 2}.ToLocalTimestamp()), 86400);
    // One second before the epoch has to borrow through every field, back to the last second of
    // 1969.
    EXPECT_EQ(DateTime::FromLocalTimestamp(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(DateTimeTest, ParsesTheUsualFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Refused texts include days and months that do not exist, mixed separators and trailing
    // characters.
    const Case cases[] = {
        {"2025-06-01", true},          {"2025-06-01 12:30:05", true}, {"2025/06/01 12:30:05", true},
        {"2025-06-01T12:30:05", true}, {"", false},                   {"tomorrow", false},
        {"2025-02-30", false},         {"2025-13-01", false},         {"2025-06-01 25:00:00", false},
        {"2025-06/01", false},         {"2025-06-01xyz", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::Parse(c.text).has_value(), c.ok) << c.text;
    EXPECT_EQ(DateTime::Parse("2025-06-01 12:30:05")->minute, 30);
}

}  // namespace
