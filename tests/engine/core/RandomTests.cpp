/*
 * Checks the random generator through its observable results: equal seeds give equal sequences,
 * ranges keep to their bounds, and a saved state replays. Each test builds its own generator from
 * a fixed seed, so every run draws the same numbers and the statistical checks do not vary between
 * runs.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

using engine::Random;

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        // Two seeds may agree on a single draw, so one difference within 100 draws is enough.
        differs |= va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(1, 3));
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST(RandomTest, EmptyOrInvertedIntegerRangeAnswersTheLowerBound) {
    Random random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-3, -3), -3);
}

TEST(RandomTest, FullIntRangeDoesNotOverflow) {
    Random random(9);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which a signed int cannot hold.
        const int v = random.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Range(-1.5f, 2.5f);
        EXPECT_GE(v, -1.5f);
        EXPECT_LE(v, 2.5f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, ChanceOfZeroNeverFiresAndOfOneAlwaysFires) {
    Random random(13);
    int halves = 0;
    for (int i = 0; i < 10000; ++i) {
        EXPECT_FALSE(random.Chance(0.0f));
        EXPECT_TRUE(random.Chance(1.0f));
        halves += random.Chance(0.5f);
    }
    // 10000 fair draws have a standard deviation of 50, so 300 allows six of them.
    EXPECT_NEAR(halves, 5000, 300);
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
    Random random(5);
    random.NextU64();
    const Random::State saved = random.state();
    const uint64_t next = random.NextU64();
    random.SetState(saved);
    EXPECT_EQ(random.NextU64(), next);
}

}  // namespace
