/*
 * Feeds in 1 to 100 ms, so that rank and value agree: the median is the 50th sample, not the
 * midpoint 0.0505, and percentile 0 gives the smallest.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameTimes.h"

namespace {

TEST(FrameTimes, PercentilesAreNearestRanks) {
    engine::FrameTimes times;
    EXPECT_EQ(times.Median(), 0.0);
    for (int ms = 100; ms >= 1; --ms) times.Add(ms / 1000.0);  // out of order on purpose
    EXPECT_DOUBLE_EQ(times.Median(), 0.050);
    EXPECT_DOUBLE_EQ(times.Percentile(99.0), 0.099);
    EXPECT_DOUBLE_EQ(times.Percentile(100.0), 0.100);
    EXPECT_DOUBLE_EQ(times.Percentile(0.0), 0.001);
    EXPECT_DOUBLE_EQ(times.Mean(), 0.0505);
}

}  // namespace
