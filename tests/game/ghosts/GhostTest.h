#pragma once

#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/routines/Routine.h"
#include "game/data/GhostConfig.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/match/MatchInfo.h"
#include "game/world/RoomController.h"

namespace hushvale {
class BaseCharactor;
class BloodController;
class GhostCharactor;
}  // namespace hushvale

namespace ghost_test {

using hushvale::RoomController;

// The ghost base with its inner steps in reach, wearing the shipped ghost's head display.
class ProbeGhost final : public hushvale::BaseGhostController {
public:
    void OnHurt(hushvale::RoomController*, float hurt) override {
        if (TakeHurt(hurt)) hurts.push_back(hurt);
    }

    using BaseGhostController::CheckAttackEnd;
    using BaseGhostController::CheckDaoCi;
    using BaseGhostController::CheckIsFreezy;
    using BaseGhostController::CheckSlow;
    using BaseGhostController::DoAttackAfter;
    using BaseGhostController::DoAttackBefore;
    using BaseGhostController::StopDaoCi;

    void SetTargetRoom(hushvale::RoomController* room) { targetRoom = room; }
    void SetRecoveries(int count) { runawayBloodAddCount = count; }
    void SetLevel(int newLevel) { level = newLevel; }
    void SetTotalBlood(float value) { blood = totalBlood = value; }
    engine::GameObject* TrapNet() const { return trapTransformEff.Get(); }

    std::vector<float> hurts;
};

// A world run whose ghosts read tables the test writes.
class GhostTest : public world_test::WorldTest {
protected:
    GhostTest();
    ~GhostTest() override;

    // Replaces one ghost battle table (levels from 1 in the order given).
    static void UseTable(hushvale::GhostAILevel table, const std::vector<hushvale::GhostConfig>& rows);
    // The same rows for every table.
    static void UseTables(const std::vector<hushvale::GhostConfig>& rows);
    static hushvale::GhostConfig Row(int level, float blood, float attack, float attackSpeed, int attck2Uplevel);
    static hushvale::MatchInfo GhostPlace(int look, int charactorId);

    ProbeGhost& SpawnProbe(int look = 1);
    hushvale::GhostCharactor& SpawnGhost(engine::Vector2 at, int look = 1, int charactorId = 7);
    hushvale::BaseCharactor& SpawnSleeper(RoomController& room, int charactorId, bool mine = false);
    // Runs the routine on the ghost to its end, or for at most `seconds`.
    void Run(hushvale::BaseGhostController& ghost, engine::Routine routine, double seconds);
    // Time in frames of `frameSeconds`.
    void Step(double seconds, double frameSeconds);

    static float Fill(const hushvale::BloodController* bar);
    static std::string Label(const hushvale::BloodController* bar);
};

}  // namespace ghost_test
