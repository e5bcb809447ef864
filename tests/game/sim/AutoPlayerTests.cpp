/*
 * Plays a classic match without a screen and checks that the autoplayer takes a room, follows a
 * JSON plan and taps repair as a player would. The fixture boots, prepares and starts the match,
 * then Play adds an AutoPlayer component holding the parsed plan. The tests advance simulated time
 * through the runner, first until the room is held, since Room() has nothing to return before
 * that. Results are read from the room, its build controller and the global GameResponse events.
 * The last test starts no autoplayer and checks the shipped plan against the loaded configuration.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/data/ConfigController.h"
#include "game/economy/BuildController.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/sim/AutoPlan.h"
#include "game/sim/AutoPlayer.h"
#include "game/sim/MatchRunner.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace {

using hushvale::AutoPlan;
using hushvale::AutoPlayer;
using hushvale::GameResponse;

constexpr uint64_t kSeed = 11;
constexpr double kTakeRoomSeconds = 20.0;
constexpr double kPlanSeconds = 40.0;
constexpr const char* kBed = "1默认小床";
constexpr const char* kBroom = "1扫把";
constexpr const char* kWatchTower = "瞭望台";
constexpr float kHurtShare = 0.2f;  // of the door's blood left after a hurt

// A classic match started from the boot, with the autoplayer on the player's side.
class AutoPlayerTest : public ::testing::Test {
protected:
    // The order is fixed: configuration comes with the boot, Prepare picks the mode and Start sets
    // the match going. EXPECT is used because the ASSERT macros return from the function, which a
    // constructor does not allow.
    AutoPlayerTest() : m_runner(kSeed, hushvale::SimSettings::kDefaultFrameSeconds) {
        std::string error;
        EXPECT_TRUE(m_runner.Boot());
        EXPECT_TRUE(m_runner.Prepare(hushvale::SimMode::Classic, 0, error)) << error;
        EXPECT_TRUE(m_runner.Start());
    }

    // A plan that does not parse fails the test but still yields a player with an empty plan, so
    // the returned reference can be used either way. The component belongs to a scene object, so
    // the reference must not outlive the runner.
    AutoPlayer& Play(const char* planText) {
        std::string error;
        std::optional<AutoPlan> plan = AutoPlan::Parse(planText, error);
        EXPECT_TRUE(plan) << error;
        auto* player = m_runner.Engine().scene().CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>();
        player->Play(plan.value_or(AutoPlan{}));
        return *player;
    }
    hushvale::BaseCharactor& Survivor() { return *m_runner.Main().MineManCharactor(); }
    hushvale::RoomController* Room() { return Survivor().AttachRoomCtr(); }

    // Declared before the runner, so it is constructed first and destroyed last, and exists during
    // the whole boot and teardown.
    engine::CapturingLogSink m_log;
    hushvale::MatchRunner m_runner;
};

TEST_F(AutoPlayerTest, WalksIntoAFreeRoomTakesItsBedAndBuildsByThePlan) {
    AutoPlayer& player = Play(R"({"steps": [
        {"upgrade": "1默认小床", "to": 2}, {"build": "瞭望台"}, {"build": "1扫把"}]})");
    ASSERT_TRUE(m_runner.RunUntil([&player] { return player.HoldsRoom(); }, kTakeRoomSeconds));
    hushvale::RoomController* room = Room();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(Survivor().gameObject().activeSelf()) << "asleep in the bed";

    // A step that is passed over counts as done too, so three is reached although the watch tower
    // is not built.
    ASSERT_TRUE(m_runner.RunUntil([&player] { return player.StepsDone() == 3; }, kPlanSeconds));
    int holders = 0;
    for (hushvale::RoomController* any : m_runner.Main().GetAllRoomController())
        holders += any->isHasAttahCharactor() ? 1 : 0;
    EXPECT_EQ(holders, 6) << "the player and the five computer survivors, one room each";
    EXPECT_TRUE(room->CheckContainProp(kBed, 2));
    hushvale::BuildController& builder = *room->RoomBuildController();
    EXPECT_EQ(builder.FindPropNumberInRoom(kBroom, 1), 1);
    EXPECT_EQ(builder.FindPropNumberInRoom(kWatchTower, 1), 0) << "none owned: passed over";
    // The broom is the one build counted: the bed was upgraded and the watch tower passed over.
    EXPECT_EQ(m_runner.Main().TotalBuild(), 1);
}

TEST_F(AutoPlayerTest, TapsRepairWhenTheDoorIsHurtAndWaitsForTheButtonsCooldown) {
    AutoPlayer& player = Play(R"({"repair": {"doorBelow": 0.5, "cooldownSeconds": 20}})");
    ASSERT_TRUE(m_runner.RunUntil([&player] { return player.HoldsRoom(); }, kTakeRoomSeconds));
    int repairs = 0;
    const engine::Connection watch = GameResponse::OnUserClickRepair.Subscribe([&repairs] { ++repairs; });
    hushvale::RoomPropsObj& door = *Room()->DoorObj();
    // Deals whatever damage leaves a fifth of the full blood. For a whole door of 100 that is 100
    // - 20 = 80, which puts it under the plan's threshold of one half.
    const auto hurt = [&door] { door.OnAttack(door.Blood() - door.TotalBlood() * kHurtShare); };
    m_runner.Seconds(2.0);
    EXPECT_EQ(repairs, 0) << "a whole door needs no repair";
    hurt();
    m_runner.Seconds(2.0);
    EXPECT_EQ(repairs, 1);
    m_runner.Seconds(3.0);
    hurt();
    m_runner.Seconds(2.0);
    EXPECT_EQ(repairs, 1) << "the button is still cooling down";
    // Counted from the moment the room is held, the first repair falls between 2 s and 4 s, so its
    // 20 s cooldown ends by 24 s. The check above ran at 9 s, well inside it, and this wait ends
    // at 24 s.
    m_runner.Seconds(15.0);
    hurt();
    m_runner.Seconds(2.0);
    EXPECT_EQ(repairs, 2);
}

TEST_F(AutoPlayerTest, TheShippedPlanNamesConfiguredProps) {
    std::string error;
    const std::optional<AutoPlan> plan = AutoPlan::Load(m_runner.Engine(), error);
    ASSERT_TRUE(plan) << error;
    EXPECT_FALSE(plan->steps.empty());
    const hushvale::ConfigController& config = *hushvale::ConfigController::Instance();
    for (const AutoPlan::Step& step : plan->steps) {
        const auto* prop = config.GetPropConfig(step.prop);
        // Stops at the first unknown prop, while a missing level below is noted and the loop goes
        // on.
        ASSERT_NE(prop, nullptr) << step.prop;
        if (step.kind == AutoPlan::Step::Kind::Upgrade) {
            EXPECT_NE(config.GetSinglePropConfig(step.prop, step.toLevel), nullptr) << step.prop << " " << step.toLevel;
        }
    }
    for (const std::string& prop : plan->keepUpgrading) EXPECT_NE(config.GetPropConfig(prop), nullptr) << prop;
}

}  // namespace
