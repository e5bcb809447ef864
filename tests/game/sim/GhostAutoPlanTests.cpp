/*
 * Parses ghost plans from JSON text and checks the fields of a good one and the error for each bad
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sim/GhostAutoPlan.h"

namespace {

using hushvale::GhostAutoPlan;
using hushvale::GhostBufferType;

TEST(GhostAutoPlan, ReadsRetreatSkillsAndTheCardsInOrder) {
    std::string error;
    // Every value is set in the text, so none of the checks rests on a default. A
    // shockFromLaunchers of 0 is accepted here, while -1 is refused below.
    const auto plan = GhostAutoPlan::Parse(R"({
        "thinkSeconds": 1,
        "retreat": {"bloodBelow": 0.25, "recoverTo": 0.8},
        "graveDetour": 6,
        "skills": {"berserkDoorBelow": 0.5, "shockFromLaunchers": 0},
        "cards": ["加攻速", "加攻击"]
    })",
                                           error);
    ASSERT_TRUE(plan) << error;
    EXPECT_DOUBLE_EQ(plan->thinkSeconds, 1.0);
    EXPECT_FLOAT_EQ(plan->retreatBelow, 0.25f);
    EXPECT_FLOAT_EQ(plan->recoverTo, 0.8f);
    EXPECT_DOUBLE_EQ(plan->graveDetour, 6.0);
    EXPECT_FLOAT_EQ(plan->berserkDoorBelow, 0.5f);
    EXPECT_EQ(plan->shockFromLaunchers, 0);
    // The preference order is the order in the text, so the vectors are compared element by
    // element.
    EXPECT_EQ(plan->cardPreference, (std::vector{GhostBufferType::加攻速, GhostBufferType::加攻击}));
}

struct BadGhostPlan {
    const char* name;
    const char* text;
    const char* says;  // part of the error
};

class GhostAutoPlanRefuses : public ::testing::TestWithParam<BadGhostPlan> {};

TEST_P(GhostAutoPlanRefuses, WithAReasonNamingThePlace) {
    std::string error;
    // The error is searched for a part only, so its wording may change as long as it still names
    // the place.
    EXPECT_FALSE(GhostAutoPlan::Parse(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Each plan breaks one rule: a share of 2, a detour of 0, a negative count. Card places count from
// zero, so cards[1] is the second, unknown name after a valid first one.
INSTANTIATE_TEST_SUITE_P(
    Plans, GhostAutoPlanRefuses,
    ::testing::Values(BadGhostPlan{"NoObject", "[]", "no JSON object"},
                      BadGhostPlan{"RetreatAboveOne", R"({"retreat": {"bloodBelow": 2}})", "retreat.bloodBelow"},
                      BadGhostPlan{"NoDetour", R"({"graveDetour": 0})", "graveDetour"},
                      BadGhostPlan{"NegativeShock", R"({"skills": {"shockFromLaunchers": -1}})",
                                   "skills.shockFromLaunchers"},
                      BadGhostPlan{"UnknownCard", R"({"cards": ["加攻击", "飞行"]})", "cards[1]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
