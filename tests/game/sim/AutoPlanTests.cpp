/*
 * Checks how AutoPlan::Parse turns a JSON text into a plan or refuses it. One test reads a full
 * plan and compares its fields; a parameterized test feeds in one bad text per case and looks in
 * the error string for the place that is wrong.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/sim/AutoPlan.h"

namespace {

using hushvale::AutoPlan;

TEST(AutoPlan, ReadsStepsRepairAndTheUpgradesAfterThem) {
    std::string error;
    const auto plan = AutoPlan::Parse(R"({
        "thinkSeconds": 2,
        "repair": {"doorBelow": 0.25, "cooldownSeconds": 10},
        "steps": [{"build": "1扫把"}, {"upgrade": "1默认小床", "to": 3}],
        "keepUpgrading": ["1铁门1"]
    })",
                                      error);
    ASSERT_TRUE(plan) << error;
    EXPECT_DOUBLE_EQ(plan->thinkSeconds, 2.0);
    EXPECT_FLOAT_EQ(plan->repairDoorBelow, 0.25f);
    EXPECT_DOUBLE_EQ(plan->repairCooldownSeconds, 10.0);
    ASSERT_EQ(plan->steps.size(), 2u);
    EXPECT_EQ(plan->steps[0].kind, AutoPlan::Step::Kind::Build);
    EXPECT_EQ(plan->steps[0].prop, "1扫把");
    EXPECT_EQ(plan->steps[1].kind, AutoPlan::Step::Kind::Upgrade);
    EXPECT_EQ(plan->steps[1].toLevel, 3);
    EXPECT_EQ(plan->keepUpgrading, std::vector<std::string>{"1铁门1"});
}

struct BadPlan {
    const char* text;
    const char* says;  // part of the error
};

class AutoPlanRefuses : public ::testing::TestWithParam<BadPlan> {};

TEST_P(AutoPlanRefuses, WithAReasonNamingThePlace) {
    std::string error;
    EXPECT_FALSE(AutoPlan::Parse(GetParam().text, error));
    // Only part of the message is compared, so its wording may change as long as the place is
    // still named.
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Places are counted from 0 and point at the entry at fault: in the case for steps[1].to the first
// step is accepted and the second, an upgrade, lacks its target level. A step with both build and
// upgrade is reported as steps[0] as a whole, since the fault lies in the pair and not in one key.
INSTANTIATE_TEST_SUITE_P(
    Plans, AutoPlanRefuses,
    ::testing::Values(BadPlan{"[1, 2]", "no JSON object"}, BadPlan{"{\"steps\": ", "no JSON object"},
                      BadPlan{R"({"thinkSeconds": 0})", "thinkSeconds"},
                      BadPlan{R"({"repair": {"doorBelow": 1.5}})", "repair.doorBelow"},
                      BadPlan{R"({"repair": {"cooldownSeconds": -1}})", "repair.cooldownSeconds"},
                      BadPlan{R"({"steps": {}})", "steps must be a list"},
                      BadPlan{R"({"steps": [{"build": "1扫把", "upgrade": "1扫把"}]})", "steps[0]"},
                      BadPlan{R"({"steps": [{"build": ""}]})", "steps[0].build"},
                      BadPlan{R"({"steps": [{"build": "1扫把"}, {"upgrade": "1扫把"}]})", "steps[1].to"},
                      BadPlan{R"({"steps": [{"upgrade": "1扫把", "to": 1}]})", "steps[0].to"},
                      BadPlan{R"({"keepUpgrading": ["1铁门1", 3]})", "keepUpgrading[1]"}));

}  // namespace
