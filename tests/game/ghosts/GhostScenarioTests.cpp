/*
 * Plays a whole encounter between one ghost and one occupied room and checks the order in which
 * things happened. A test builds the room, starts the clock, releases the ghost and calls
 * RunUntil, which steps the engine until a given entry appears or the time limit passes. Entries
 * reach the Timeline in two ways: event callbacks write during a step, and RunUntil compares door,
 * prop, ghost and match state after it. The tests then compare entry indices, where -1 means that
 * something never happened.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "GhostTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/survivors/AIBuildController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace ghost_test {
namespace {

using hushvale::GameEvent;
using hushvale::GameMain;
using hushvale::GameResponse;
using hushvale::GhostCharactor;

// Large frames keep the runs quick; the ghost's walk and blows hold at this step.
constexpr double kScenarioFrame = 0.1;
constexpr double kScenarioLimit = 180.0;  // seconds of game time
constexpr engine::Vector3 kPathPropCell{2, 3, 0};

// The fixture room with five brooms in reach of the spot in front of its door, and a long
// corridor whose far end is out of their reach.
world_test::RoomFixture BroomRoom() {
    world_test::RoomFixture room = world_test::XDoorRoom();
    // The rows run from top to bottom, so the last one is y = 0. The row "PPLDP.." is y = 1, and
    // its Ps are the cells (0, 1), (1, 1) and (4, 1) of kBroomCells.
    room.marks = {".......", ".P.SB..", ".kP.P..", ".P.P...", "PPLDP..", "..F...."};
    // The bottom ground row is lengthened to reach x = 12.5, where the ghost is released and where
    // it retreats to.
    room.ground.back() = "_____________";
    return room;
}
// Each cell must carry a P in the marks above, because the test looks up the upgrade place there
// and uses it without a check.
constexpr engine::Vector3 kBroomCells[] = {{0, 1, 0}, {1, 1, 0}, {4, 1, 0}, {1, 2, 0}, {3, 2, 0}};
constexpr engine::Vector3 kFarCorridor{12.5f, 0.5f, 0.0f};
// Level 1: 24 a bullet, reaching 3.75 units: enough to beat back a ghost that levels up as it
// strikes (each level refills it), not enough to finish it on its way out.
constexpr int kBroomLevel = 1;

// What happened when, in game time.
class Timeline {
public:
    // Entries are appended as they happen, so index order is time order, even for entries that
    // share a time stamp.
    void Add(double at, std::string what) { m_entries.push_back({at, std::move(what)}); }
    // The index of the first entry starting with `what` after `from`; -1 when there is none.
    int Find(std::string_view what, int from = -1) const {
        // The match is on the start of the text, so "at the door" does not find "back at the
        // door". The search begins after `from`, and passing the -1 of a failed search starts
        // again at the first entry.
        for (int i = from + 1; i < static_cast<int>(m_entries.size()); ++i) {
            if (m_entries[i].what.starts_with(what)) return i;
        }
        return -1;
    }
    int Count(std::string_view what) const {
        int count = 0;
        for (const Entry& entry : m_entries) count += entry.what.starts_with(what);
        return count;
    }
    std::string Text() const {
        std::string text;
        for (const Entry& entry : m_entries) {
            char at[32];
            std::snprintf(at, sizeof at, "%7.1f s  ", entry.at);
            text += at + entry.what + "\n";
        }
        return text;
    }

private:
    struct Entry {
        double at;
        std::string what;
    };
    std::vector<Entry> m_entries;
};

class GhostScenarioTest : public GhostTest {
protected:
    // A fixed seed makes the random choices of a run repeatable, so the order of events does not
    // change from one run to the next.
    GhostScenarioTest() { m_engine.random().Seed(20261223); }

    RoomController& OccupiedRoom(const world_test::RoomFixture& fixture) {
        RoomController& room = BuildRoom(fixture);
        // Id 3 gives the survivor the nickname Student3, which the kill entry is searched by.
        survivor = &SpawnSleeper(room, 3);
        if (auto* plan = room.GetComponent<hushvale::AIBuildController>()) plan->StopBuild();
        return room;
    }

    GhostCharactor& Release(RoomController& room, engine::Vector3 spawn) {
        // The one recovery point is the spawn itself, so a beaten ghost goes back to where it came
        // from.
        engine::GameObject& point = scene().CreateGameObject("GhostPoint");
        point.transform().SetPosition(spawn);
        GhostCharactor& ghost = SpawnGhost(spawn.xy());
        ghost.MakeActive({&room}, spawn, {&point.transform()});
        Listen(ghost);
        // Listening starts before this event is raised, so that nothing it sets off is missed. In
        // these runs it takes the place of a direct StartAttack call.
        GameResponse::OnGhostMoveOut.Raise();
        return ghost;
    }

    void Listen(GhostCharactor& ghost) {
        // Set before the subscriptions because the retreat callback reads the ghost's blood
        // through it.
        m_ghost = &ghost;
        m_connections.push_back(GameResponse::OnCharactorDeath.Subscribe([this](hushvale::BaseCharactor* dead, int) {
            timeline.Add(Now(), "kill " + dead->CurrentMatchInfo().NickName);
        }));
        m_connections.push_back(GameResponse::OnGameEvent.Subscribe([this](GameEvent e) {
            if (e == GameEvent::GhostRunAway) {
                timeline.Add(Now(), "retreat at " + Percent(m_ghost->BloodPercent()) + " blood");
                // Stays set until RunUntil sees the ghost back at full blood.
                m_retreating = true;
            }
        }));
    }

    // Steps until `done` or the limit, writing what it sees each frame.
    template <class Done>
    void RunUntil(RoomController& room, Done done) {
        float doorBlood = room.DoorObj() ? room.DoorObj()->Blood() : 0.0f;
        bool doorDead = false;
        // Without a prop to watch this starts as true, so a scenario that sets none never reports
        // one as struck.
        bool propDead = !m_pathProp;
        bool atDoor = false;
        bool wasAtDoor = false;
        int checks = GameMain::Instance()->CheckGameEndCount();
        // The condition is tested before each step, up to 1800 steps. Reaching the limit is no
        // failure in itself; the missing entry makes the later checks fail.
        for (double t = 0.0; t < kScenarioLimit && !done(); t += kScenarioFrame) {
            Step(kScenarioFrame, kScenarioFrame);
            // The door is fetched again each frame because it can be gone after a step, and a
            // missing door counts as dead.
            const hushvale::RoomPropsObj* door = room.DoorObj();
            if (door && door->Blood() < doorBlood)
                timeline.Add(Now(), "door blow, door at " + Percent(door->BloodPercent()) + ", ghost at " +
                                        Percent(m_ghost->BloodPercent()));
            // Followed on every frame, so a door that gains blood sets a new mark and only a drop
            // is written as a blow. Several blows within one step make one entry.
            if (door) doorBlood = door->Blood();
            if (!doorDead && (!door || door->IsDeath())) {
                doorDead = true;
                timeline.Add(Now(), "door dead");
            }
            // The prop counts as struck once its handle no longer leads to an object.
            if (!propDead && !m_pathProp) {
                propDead = true;
                timeline.Add(Now(), "prop struck on the path");
            }
            atDoor = m_ghost->IsAttackDoorState();
            if (atDoor && !wasAtDoor)
                timeline.Add(Now(), wasRetreated ? "back at the door" : "at the door");
            wasAtDoor = atDoor;
            // A retreat ends at full blood, and from then on arrivals are labelled "back at the
            // door". That label therefore implies a completed recovery.
            if (m_retreating && m_ghost->BloodPercent() >= 1.0f) {
                m_retreating = false;
                wasRetreated = true;
                timeline.Add(Now(), "recovery done, max blood " + std::to_string(static_cast<int>(m_ghost->TotalBlood())));
            }
            if (GameMain::Instance()->CheckGameEndCount() > checks) {
                checks = GameMain::Instance()->CheckGameEndCount();
                timeline.Add(Now(), "CheckGameEnd asked");
            }
        }
        // Printed whether or not the goal was reached, so a failed run can be read step by step.
        std::printf("%s", timeline.Text().c_str());
    }

    double Now() { return m_engine.time().timeAsDouble() - m_start; }
    // Adding 0.5 before the cut rounds to the nearest percent: 0.347 becomes 35.2 and prints as 35
    // %.
    static std::string Percent(float fraction) { return std::to_string(static_cast<int>(fraction * 100.0f + 0.5f)) + " %"; }

    void StartClock() { m_start = m_engine.time().timeAsDouble(); }

    Timeline timeline;
    hushvale::BaseCharactor* survivor = nullptr;
    // A handle instead of a plain pointer, because the prop is expected to disappear during the
    // run and is still tested afterwards.
    engine::Handle<hushvale::RoomPropsObj> m_pathProp;
    bool wasRetreated = false;

private:
    GhostCharactor* m_ghost = nullptr;
    bool m_retreating = false;
    double m_start = 0.0;
    std::vector<engine::Connection> m_connections;
};

TEST_F(GhostScenarioTest, BreaksTheDoorStrikesThePathAndKillsTheSleeper) {
    RoomController& room = OccupiedRoom(world_test::XDoorRoom());
    m_pathProp = &AddListener(room, kPathPropCell);
    StartClock();
    GhostCharactor& ghost = Release(room, {6.5f, 0.5f, 0.0f});
    RunUntil(room, [this] { return timeline.Find("CheckGameEnd asked") >= 0; });

    const int door = timeline.Find("door dead");
    const int prop = timeline.Find("prop struck on the path");
    const int kill = timeline.Find("kill Student3");
    const int asked = timeline.Find("CheckGameEnd asked");
    // With the door entry known to exist, each later "greater than" also proves that its own entry
    // exists, since -1 would fail. A kill and an end check within the same step still come out in
    // this order, because callbacks write before RunUntil polls.
    ASSERT_GE(door, 0);
    EXPECT_GT(timeline.Find("door blow"), timeline.Find("at the door"));
    EXPECT_GT(prop, door);
    EXPECT_GT(kill, prop);
    EXPECT_GT(asked, kill);
    EXPECT_TRUE(survivor->IsDeath());
    EXPECT_TRUE(room.IsDeath);
    EXPECT_EQ(GameMain::Instance()->lastKillPeople.NickName, "Student3");
    EXPECT_FALSE(ghost.IsDeath());
}

TEST_F(GhostScenarioTest, BeatenBackByBroomsTheGhostRecoversAndReturns) {
    RoomController& room = OccupiedRoom(BroomRoom());
    for (const engine::Vector3& cell : kBroomCells) {
        hushvale::RoomPropsObj* broom = room.CreateProp(hushvale::PropType::扫把, "1扫把", cell, false);
        // The cast also fails on a null result, so it covers a prop that could not be created.
        ASSERT_TRUE(dynamic_cast<hushvale::FlyWeaponPropObj*>(broom));
        // The place in the cell is told which prop it now holds.
        room.GetUpLevelPlaceObj(cell)->SetTargetProp(broom);
        // Starts at 2 because a new broom is level 1; with kBroomLevel at 1 the loop does not run.
        for (int level = 2; level <= kBroomLevel; ++level) ASSERT_TRUE(broom->UpLevel(level));
    }
    StartClock();
    GhostCharactor& ghost = Release(room, kFarCorridor);
    RunUntil(room, [this] { return timeline.Find("back at the door") >= 0; });

    const int retreat = timeline.Find("retreat");
    // Searching from the retreat onwards ties the recovery to that retreat. The return to the door
    // is searched from the recovery in the same way.
    const int recovered = timeline.Find("recovery done", retreat);
    ASSERT_GE(retreat, 0);
    EXPECT_GT(retreat, timeline.Find("at the door"));
    EXPECT_GT(recovered, retreat);
    EXPECT_GT(timeline.Find("back at the door", recovered), recovered);
    EXPECT_EQ(timeline.Find("door dead"), -1);
    EXPECT_EQ(ghost.RunawayBloodAddCount(), 1);
    EXPECT_FALSE(survivor->IsDeath());
}

}  // namespace
}  // namespace ghost_test
