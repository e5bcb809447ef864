/*
 * Loads the shipped level and checks that its data, its drawing and its walkable ground agree. The
 * fixture loads it once per test and keeps the LevelInfo, from which rooms are fetched by id.
 * Paths and walking agents start at the born point and aim at the bed sides, which ties the map,
 * the doors and the navigation together. Closing a door has to cut its room off, and opening it
 * again has to restore the way.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavigationService.h"
#include "engine/tilemap/TileMapLayer.h"
#include "engine/tilemap/TileMapRenderer.h"
#include "game/world/DoorWayObj.h"
#include "game/world/LevelInfo.h"
#include "game/world/LevelLoader.h"
#include "game/world/RoomController.h"
#include "game/world/RoomMarkers.h"
#include "game/world/TilePathObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace world_test {
namespace {

using hushvale::LevelInfo;
using hushvale::RoomMarkers;

constexpr int kRoomCount = 9;
constexpr engine::Vector2 kBornPos{11.5f, 4.5f};
constexpr double kMoveSeconds = 1.05;
constexpr double kLongWalkSeconds = 30.0;
constexpr float kArrived = 0.1f;  // units

class LevelTest : public WorldTest {
protected:
    // `info` is read from `level`, so it is declared after it. A failed load leaves both null,
    // which is why most tests first assert that `info` is there.
    LevelTest()
        : level(hushvale::LevelLoader::Load(m_engine)),
          info(level ? level->GetComponent<LevelInfo>() : nullptr) {}

    // Needs a loaded level and an id from 0 to 8; for other ids the lookup gives null, which must
    // not be dereferenced.
    RoomController& Room(int id) const { return *info->GetRoomController(id); }
    // Asks for a path without moving anyone. Complete means that the bed side itself is reached,
    // Partial that the path ends short of it.
    engine::NavPathStatus PathToBedOf(int id) {
        engine::NavPath path;
        engine::NavigationService::Of(m_engine).CalculatePath(kBornPos, Room(id).GetRoomInfo().bedFront.xy(),
                                                              path);
        return path.Status();
    }

    engine::GameObject* level;
    LevelInfo* info;
};

TEST_F(LevelTest, NineRoomsAreNumberedInLayerOrder) {
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->RoomControllerList().size(), static_cast<size_t>(kRoomCount));
    for (int id = 0; id < kRoomCount; ++id) {
        EXPECT_EQ(Room(id).RoomId, id);
        // Ids count from 0 and names from 1, so room 0 is called "Room1".
        EXPECT_EQ(Room(id).gameObject().name(), "Room" + std::to_string(id + 1));
    }
    // The id one past the last is the first that has no room.
    EXPECT_EQ(info->GetRoomController(kRoomCount), nullptr);
    EXPECT_EQ(info->GetAllRoomController().size(), static_cast<size_t>(kRoomCount));
}

TEST_F(LevelTest, EveryRoomBuildsCompletelyAndKeepsNoMarkers) {
    ASSERT_NE(info, nullptr);
    // Every marker has to be gone from the room's map after building, since a leftover would stay
    // there as a tile.
    const std::set<std::string_view> markers{RoomMarkers::kBedSide,       RoomMarkers::kDoorFront,
                                             RoomMarkers::kDoor,          RoomMarkers::kDoorWayAlongX,
                                             RoomMarkers::kDoorWayAlongY, RoomMarkers::kBed,
                                             RoomMarkers::kBuildPlace};
    for (int id = 0; id < kRoomCount; ++id) {
        const RoomController& room = Room(id);
        SCOPED_TRACE(room.gameObject().name());
        EXPECT_NE(room.DoorObj(), nullptr);
        EXPECT_NE(room.BedProp(), nullptr);
        EXPECT_NE(room.MyDoorWayObj(), nullptr);
        EXPECT_NE(room.DoorFrontOBj(), nullptr);
        // 4 to 8 build places, and the places of the door, the bed and the bed side.
        EXPECT_GE(room.UpLevelObjs().size(), 7u);
        EXPECT_LE(room.UpLevelObjs().size(), 11u);
        // The front and the back of the list are the door way and the bed side, so a complete room
        // has at least these two.
        ASSERT_GE(room.AttackPaths().size(), 2u);
        EXPECT_EQ(room.AttackPaths().front()->Id(), hushvale::TilePathObj::kDoorWayId);
        EXPECT_EQ(room.AttackPaths().back()->Id(), hushvale::TilePathObj::kBedSideId);
        for (const engine::TileCell cell : room.Map()->map().OccupiedCells()) {
            EXPECT_FALSE(markers.contains(room.Map()->map().GetTileName(cell))) << cell.x << "," << cell.y;
        }
    }
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "could not make"));
}

TEST_F(LevelTest, ThePointsOfTheLevelAreInPlace) {
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->bornPos);
    EXPECT_EQ(info->bornPos->transform().position().xy(), kBornPos);
    EXPECT_EQ(info->ghostPosList.size(), 4u);
    ASSERT_EQ(info->ghostPropPosList.size(), 4u);
    const char* graves[] = {"North", "South", "West", "East"};
    // The order counts as well as the names, because a drawn grave is reported by its index in
    // this list.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(info->ghostPropPosList[i]->name(), graves[i]);
}

TEST_F(LevelTest, AGravePointIsDrawnFromTheListWithItsIndex) {
    ASSERT_NE(info, nullptr);
    std::set<int> drawn;
    // If the four points are equally likely, 100 draws miss one of them about once in 10^12 runs,
    // so the check for all four below is steady in practice.
    for (int draw = 0; draw < 100; ++draw) {
        int index = -1;
        const engine::GameObject* point = info->TryGetRandomPropGeneratePos(index);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        EXPECT_EQ(point, info->ghostPropPosList[static_cast<size_t>(index)].Get());
        drawn.insert(index);
    }
    EXPECT_EQ(drawn.size(), 4u);

    // With no grave points left, the born point is given instead, with an index of its own that
    // tells the caller so.
    info->ghostPropPosList.clear();
    int index = -1;
    EXPECT_EQ(info->TryGetRandomPropGeneratePos(index), info->bornPos.Get());
    EXPECT_EQ(index, LevelInfo::kBornPosGraveIndex);
}

TEST_F(LevelTest, TheFloorWallsAndFurnitureAreDrawnTileByTile) {
    // The drawn tiles are counted after a frame has run, as the renderers do their work during
    // frames.
    Frames(1);
    for (const char* name : {"Floor", "Walls", "Furniture"}) {
        const engine::Transform* layer = level->transform().Find(name);
        ASSERT_NE(layer, nullptr) << name;
        const auto* tiles = layer->gameObject().GetComponent<engine::TileMapLayer>();
        const auto* drawing = layer->gameObject().GetComponent<engine::TileMapRenderer>();
        ASSERT_NE(drawing, nullptr) << name;
        EXPECT_GT(drawing->drawnTileCount(), 0u) << name;
        // A tile whose name has no sprite would be in the map but not drawn, and the counts would
        // differ.
        EXPECT_EQ(drawing->drawnTileCount(), tiles->map().TileCount())
            << name << ": every tile has its sprite";
    }
}

// Survivors start at the born point and walk to a bed side through the room's door.
TEST_F(LevelTest, EveryBedSideIsReachedFromTheBornPointUntilItsDoorCloses) {
    ASSERT_NE(info, nullptr);
    for (int id = 0; id < kRoomCount; ++id) {
        SCOPED_TRACE(Room(id).gameObject().name());
        EXPECT_EQ(PathToBedOf(id), engine::NavPathStatus::Complete);
        // Each door stays closed as the loop goes on, so a later room is still reached only if its
        // way does not lead through an earlier one.
        Room(id).OpenDoor(false, false);
        EXPECT_EQ(PathToBedOf(id), engine::NavPathStatus::Partial) << "the closed door bars the only way in";
    }
    // The doors get time to finish closing before one of them is opened again.
    Seconds(kMoveSeconds);
    Room(4).OpenDoor(true, false);
    EXPECT_EQ(PathToBedOf(4), engine::NavPathStatus::Complete);
}

// At 2 units a second the agent can cover 60 units in the 30 seconds, so only a wrong or blocked
// path would leave it short.
TEST_F(LevelTest, AnAgentWalksFromTheBornPointIntoABed) {
    ASSERT_NE(info, nullptr);
    engine::GameObject& walker = SpawnSurvivor(false, kBornPos);
    auto* agent = walker.AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(2.0f);
    const engine::Vector3 bedSide = Room(8).GetRoomInfo().bedFront;
    ASSERT_TRUE(agent->SetDestination(bedSide));

    Seconds(kLongWalkSeconds);

    EXPECT_FALSE(agent->pathPending());
    EXPECT_LT(agent->remainingDistance(), kArrived);
    EXPECT_LT(engine::Vector3::Distance(walker.transform().position(), bedSide), kArrived);
}

TEST_F(LevelTest, AnAgentStopsOutsideARoomWhoseDoorIsShut) {
    ASSERT_NE(info, nullptr);
    RoomController& room = Room(0);
    room.OpenDoor(false, false);
    engine::GameObject& walker = SpawnSurvivor(false, kBornPos);
    auto* agent = walker.AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(4.0f);
    ASSERT_TRUE(agent->SetDestination(room.GetRoomInfo().bedFront));

    Seconds(kLongWalkSeconds);

    // The remaining distance is measured to the end of the path the agent was given, which stops
    // outside. It can therefore be near zero while the bed side is still over a unit away.
    EXPECT_LT(agent->remainingDistance(), kArrived) << "it arrived where it could";
    EXPECT_GT(engine::Vector3::Distance(walker.transform().position(), room.GetRoomInfo().bedFront), 1.0f);
}

TEST_F(LevelTest, AMissingLevelIsReportedAndBuildsNothing) {
    // The fixture has already loaded the real level; this second load has to return null and name
    // the missing path in the log.
    EXPECT_EQ(hushvale::LevelLoader::Load(m_engine, "LevelRes/NoSuchLevel"), nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "LevelRes/NoSuchLevel"));
}

}  // namespace
}  // namespace world_test
