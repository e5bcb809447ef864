/*
 * Checks the time helpers with tables of inputs and expected results, then with one moment that
 * goes through timestamps and text. The table loops stream their input, so a failure names the
 * row. Timestamp and text parsing must both give back the same moment to the second.
 */
#include <gtest/gtest.h>

#include "game/match/GameUtil.h"

namespace {

using engine::DateTime;
using hushvale::GameUtil;

TEST(GameUtilTest, SecToHmsFormatsMinutesBelowAnHourAndHoursFromAnHourOn) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 359999 is 99 * 3600 + 59 * 60 + 59, the last value with two hour digits; one second more
    // widens the hours to three. A negative count is shown as zero.
    const Case cases[] = {
        {0, "00:00"},       {7, "00:07"},         {65, "01:05"},         {3599, "59:59"},
        {3600, "01:00:00"}, {36000, "10:00:00"},  {359999, "99:59:59"}, {360000, "100:00:00"},
        {-5, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtil::sec_to_hms(c.seconds), c.text) << c.seconds;
}

TEST(GameUtilTest, IsOverDaysComparesCalendarDatesOnly) {
    struct Case {
        DateTime d1, d2;
        bool over;
    };
    const Case cases[] = {
        {{2025, 3, 1, 0, 30}, {2025, 3, 1, 23, 30}, false},   // 23 hours apart, same date
        {{2025, 3, 1, 23, 59}, {2025, 3, 2, 0, 1}, true},     // two minutes apart, next date
        {{2024, 12, 31, 12}, {2025, 1, 1, 0}, true},          // across a year
        {{2024, 2, 28, 12}, {2024, 2, 29, 12}, true},         // leap day
        {{2025, 3, 2, 0, 1}, {2025, 3, 1, 23, 59}, false},    // earlier
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtil::IsOverDays(c.d1, c.d2), c.over) << c.d1.ToString();
}

TEST(GameUtilTest, TimestampsRoundTripAndBadTextFallsBack) {
    const DateTime t{2026, 12, 23, 8, 30, 15};
    EXPECT_EQ(GameUtil::GetDateTimeFromTimestamp(GameUtil::GetTimestampFromDateTime(t)), t);
    // Differs from t, so the last check would notice a fallback returned for good text.
    const DateTime fallback{2000, 1, 1};
    EXPECT_EQ(GameUtil::ParseToDateTime("", fallback), fallback);
    EXPECT_EQ(GameUtil::ParseToDateTime("not a date", fallback), fallback);
    EXPECT_EQ(GameUtil::ParseToDateTime("2026-12-23 08:30:15", fallback), t);
}

}  // namespace
