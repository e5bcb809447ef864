/*
 * Checks the period a pacer derives from a display rate, and how much of it is still slept after a
 * frame of a given length.
 */
#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace {

using engine::FramePacer;

TEST(FramePacer, FollowsTheDisplaysRateAndSixtyWhenItDoesNotSay) {
    EXPECT_DOUBLE_EQ(FramePacer(144).period(), 1.0 / 144.0);
    EXPECT_DOUBLE_EQ(FramePacer(0).period(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FramePacer(-1).period(), 1.0 / 60.0);
}

TEST(FramePacer, SleepsOnlyTheRestOfAPeriodThatVsyncDidNotWait) {
    const FramePacer pacer(60);
    EXPECT_NEAR(pacer.SleepAfter(0.002), 1.0 / 60.0 - 0.002, 1e-12) << "a quick frame without vsync";
    // Half a millisecond is left of the period, yet the sleep must be exactly zero.
    EXPECT_EQ(pacer.SleepAfter(1.0 / 60.0 - 0.0005), 0.0) << "vsync waited the period already";
    EXPECT_EQ(pacer.SleepAfter(0.05), 0.0) << "a slow frame is not held back further";
}

}  // namespace
