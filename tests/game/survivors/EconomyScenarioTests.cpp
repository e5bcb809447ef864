/*
 * Plays a whole match opening for five computer survivors in the loaded level and checks how far
 * their building gets. Each survivor is spawned in a queue, walks to the bed of its own room and
 * attaches there; the room's AIBuildController then builds on its own while the test merely polls
 * it, once per block of kReportEvery seconds, for the moment its random phase begins. When the
 * time is up, a summary of each room is printed and its owner, its phase and its prop counts are
 * checked. The names in kCaps carry no level, because CountIn compares them with PropName alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SurvivorTest.h"
#include "engine/core/GameObject.h"
#include "game/data/ConfigController.h"
#include "game/data/PropConfig.h"
#include "game/match/GameMain.h"
#include "game/survivors/AIBuildController.h"
#include "game/survivors/AICharactor.h"
#include "game/world/LevelInfo.h"
#include "game/world/LevelLoader.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace survivor_test {
namespace {

using hushvale::AIBuildController;
using hushvale::AICharactor;
using hushvale::RoomController;

constexpr int kSurvivors = 5;
constexpr double kMatchSeconds = 300.0;
constexpr double kFrameSeconds = 0.5;  // large fixed frames: the plan acts every 10 s
constexpr double kReportEvery = AIBuildController::kBuildSeconds;

// A cap of free building, and how many of that prop the task list builds on its own.
struct Cap {
    std::string prop;
    // Share of the room's places, rounded up to whole props: 0.1 of 17 places allows 2 and 0.2
    // allows 4.
    float share;
    int planned;
};
const std::vector<Cap> kCaps{
    {"1发霉游戏机", 0.1f, 2}, {"1铜矿", 0.1f, 1}, {"1扫把", 0.2f, 2}, {"维修台", 0.1f, 0}};

struct Roomer {
    AICharactor* survivor;
    RoomController* room;
    // Negative until a poll finds the plan in its random phase, which is how the report and the
    // checks tell "never" from a time.
    double randomPhaseAt = -1.0;  // seconds into the match
};

class EconomyScenarioTest : public SurvivorTest {
protected:
    // Sent from the spawn queue to the bed of its room, as the match does.
    void SendToBed(Roomer& roomer) {
        roomer.survivor->StartEarnCoin();
        // The callback outlives this call, and the Roomer lies in a vector that still grows and
        // may move its elements. Copies of the two pointers stay valid where a captured reference
        // to the Roomer might not.
        RoomController* room = roomer.room;
        AICharactor* survivor = roomer.survivor;
        roomer.survivor->SetDestination(room->GetRoomInfo().bedFront, [room, survivor] {
            // The door is closed only for a survivor that really got the room, so a refused one
            // does not shut it.
            if (survivor->AttachRoom(*room)) room->OpenDoor(false, false);
        });
    }
    static std::string Describe(const RoomController& room) {
        std::map<std::string, int> kinds;
        for (const std::string& prop : PropsIn(room)) ++kinds[prop];
        std::string text;
        for (const auto& [prop, count] : kinds)
            text += " " + prop + (count > 1 ? " x" + std::to_string(count) : "");
        return text;
    }
};

TEST_F(EconomyScenarioTest, FiveComputerSurvivorsBuildTheirWayToFreeBuildingWithinFiveMinutes) {
    engine::GameObject* level = hushvale::LevelLoader::Load(m_engine);
    ASSERT_NE(level, nullptr);
    const hushvale::LevelInfo& info = *level->GetComponent<hushvale::LevelInfo>();
    // Each survivor takes the room at its own index, so a shorter list would be read past its end
    // below.
    ASSERT_GE(info.RoomControllerList().size(), static_cast<size_t>(kSurvivors));
    ASSERT_TRUE(info.bornPos);
    const engine::Vector3 born = info.bornPos->transform().position();

    std::vector<Roomer> roomers;
    for (int i = 0; i < kSurvivors; ++i) {
        // The two-column queue below the spawn.
        const float row = std::floor((i + 1) / 2.0f);
        // Even indices stand one unit right of the spawn, odd ones straight below it: 0 is at (+1,
        // 0), 1 at (0, -1), 2 at (+1, -1), 3 at (0, -2) and 4 at (+1, -2).
        const engine::Vector2 at{born.x + (i % 2 == 0 ? 1.0f : 0.0f), born.y - row};
        roomers.push_back({&SpawnComputer(at, i + 1, i + 1), info.RoomControllerList()[i].Get()});
        SendToBed(roomers.back());
    }

    for (double elapsed = 0.0; elapsed < kMatchSeconds; elapsed += kReportEvery) {
        RunFrames(static_cast<long>(kReportEvery / kFrameSeconds), kFrameSeconds);
        for (Roomer& roomer : roomers) {
            const auto* plan = roomer.room->GetComponent<AIBuildController>();
            // A room without a plan is passed over and keeps -1. The first sighting is kept and
            // stamped with the end of the block, so the time may be late by up to one block.
            if (roomer.randomPhaseAt < 0.0 && plan && plan->IsRandomPhase())
                roomer.randomPhaseAt = elapsed + kReportEvery;
        }
    }

    for (const Roomer& roomer : roomers) {
        const RoomController& room = *roomer.room;
        const AICharactor& survivor = *roomer.survivor;
        std::printf(
            "Room%d (%zu places): student %d earned %d coins (holds %d coins, %d power); free building from "
            "%s\n"
            "  props:%s\n",
            room.RoomId + 1, room.UpLevelObjs().size(), survivor.CharactorID(), survivor.TotalCoin(),
            survivor.Coin(), survivor.Power(),
            roomer.randomPhaseAt < 0.0 ? "never" : (std::to_string(int(roomer.randomPhaseAt)) + " s").c_str(),
            Describe(room).c_str());
        SCOPED_TRACE(room.gameObject().name());
        EXPECT_EQ(survivor.AttachRoomCtr(), &room);
        EXPECT_GE(roomer.randomPhaseAt, 0.0) << "still on the task list after five minutes";
        const int places = static_cast<int>(room.UpLevelObjs().size());
        for (const Cap& cap : kCaps) {
            // The planned number wins in small rooms: with 8 places a share of 0.1 rounds up to 1,
            // but a task list that builds 2 by itself raises the limit to 2.
            const int most = std::max(static_cast<int>(std::ceil(cap.share * places)), cap.planned);
            EXPECT_LE(CountIn(room, cap.prop), most) << cap.prop;
        }
        // Special props are limited to one of each per room, whatever the number of places.
        for (const hushvale::PropConfig* prop : hushvale::ConfigController::Instance()->AllOneLevelProps) {
            if (hushvale::GameMain::IsSpecialProp(prop->propType)) {
                EXPECT_LE(CountIn(room, prop->Key()), 1) << prop->Key();
            }
        }
    }
}

}  // namespace
}  // namespace survivor_test
