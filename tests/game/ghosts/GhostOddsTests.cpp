/*
 * Checks how processOddsHit turns a list of chances into a ghost level from 1 to 5. Each parameter
 * row is drawn many times with a fixed seed and its counts are compared with expected shares. A
 * separate test covers lists in which no level can be hit.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ghosts/GhostPropController.h"

namespace {

using hushvale::GhostPropController;

struct OddsCase {
    const char* name;
    std::vector<float> chances;
    // Shares of a thousand draws, one per level. Levels past the end of the chances list are
    // expected at 0.
    std::array<int, 5> expectedPerThousand;  // levels 1 to 5
};

class OddsHit : public ::testing::TestWithParam<OddsCase> {};

// Many seeded draws: each level comes up in about its share, and a level of chance 0 never.
TEST_P(OddsHit, DrawsEachLevelInItsShare) {
    engine::Random random(7);
    std::array<int, 5> counts{};
    constexpr int kDraws = 10000;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int level = GhostPropController::processOddsHit(GetParam().chances, random);
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 5);
        ++counts[static_cast<size_t>(level - 1)];
    }
    for (size_t level = 0; level < counts.size(); ++level) {
        // A share of 300 becomes 300 * 10000 / 1000 = 3000 draws. Zero is compared exactly below,
        // because a near check would let a few impossible hits through.
        const int expected = GetParam().expectedPerThousand[level] * kDraws / 1000;
        if (expected == 0) {
            EXPECT_EQ(counts[level], 0) << "level " << level + 1;
        } else {
            // The margin is 10000 / 50 = 200 draws, so 3000 passes from 2800 to 3200.
            EXPECT_NEAR(counts[level], expected, kDraws / 50) << "level " << level + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OddsHit,
    ::testing::Values(OddsCase{"ThreeLevels", {0.2f, 0.5f, 0.3f}, {200, 500, 300, 0, 0}},
                      OddsCase{"TheAdvertisementsGrave",
                               std::vector<float>(GhostPropController::Ad_OddsConfig.begin(),
                                                  GhostPropController::Ad_OddsConfig.end()),
                               {0, 0, 300, 400, 300}},
                      OddsCase{"OneCertainLevel", {0.0f, 0.0f, 0.0f, 1.0f}, {0, 0, 0, 1000, 0}},
                      // Whole percents: 0.004 truncates to nothing.
                      OddsCase{"ASliverTruncatesAway", {0.004f, 0.5f}, {0, 1000, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// All-zero and empty lists both fall back to level 1.
TEST(OddsHit, NoChanceAtAllLogsAndGivesLevelOne) {
    engine::CapturingLogSink log;
    engine::Random random(1);
    EXPECT_EQ(GhostPropController::processOddsHit({0.0f, 0.0f}, random), 1);
    EXPECT_EQ(GhostPropController::processOddsHit({}, random), 1);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "processOddsHit 没有命中区间"));
}

}  // namespace
