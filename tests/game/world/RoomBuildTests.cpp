/*
 * Builds small rooms from text fixtures and checks what each marker tile turns into: doors, beds,
 * build places, path points, door ways and the selection marker. Positions come in two forms that
 * the tests keep apart, whole tile cells and world points at a cell's centre, half a unit further
 * on each axis. The room's orientation and the player's side are varied by parameters, and a last
 * room with almost no markers shows that building goes on with what is there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMapLayer.h"
#include "game/match/GameMain.h"
#include "game/world/DoorFrontObj.h"
#include "game/world/DoorWayObj.h"
#include "game/world/RoomController.h"
#include "game/world/TilePathObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace world_test {
namespace {

using engine::Vector3;
using hushvale::DoorDir;

constexpr float kTolerance = 1e-4f;

// Only x and y are compared. The depth is left out, so a difference there passes unseen.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << "y";
}

class RoomBuildTest : public WorldTest {};

TEST_F(RoomBuildTest, EveryMarkerBecomesItsObjectAndIsErased) {
    RoomController& room = BuildRoom(XDoorRoom());

    ASSERT_NE(room.DoorObj(), nullptr);
    ASSERT_NE(room.BedProp(), nullptr);
    ASSERT_NE(room.MyDoorWayObj(), nullptr);
    ASSERT_NE(room.DoorFrontOBj(), nullptr);
    EXPECT_EQ(room.DoorFrontOBj()->gameObject().name(), "门口对象");
    EXPECT_EQ(room.DoorFrontOBj()->AttchRoom(), &room);
    // The door stands at the centre of cell (3, 1), yet its tile position below is (2, 1), the
    // cell of the door way. The bed has no such shift: cell (4, 4) has its centre at (4.5, 4.5).
    ExpectNear(room.DoorObj()->transform().position(), {3.5f, 1.5f});
    ExpectNear(room.BedProp()->transform().position(), {4.5f, 4.5f});
    ExpectNear(room.GetRoomInfo().bedFront, {3.5f, 4.5f});
    ExpectNear(room.GetRoomInfo().doorFront, {2.5f, 0.5f});
    EXPECT_EQ(room.DoorObjTilePos(), Vector3(2, 1));
    EXPECT_EQ(room.BedObjTilePos(), Vector3(4, 4));
    EXPECT_EQ(room.DoorDirection(), DoorDir::left);

    // Only the desk, which is no marker, is left on the main map.
    const engine::TileMap& map = room.Map()->map();
    EXPECT_EQ(map.TileCount(), 1u);
    EXPECT_EQ(map.GetTileName({1, 3}), "Desk");
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "could not make"));
}

TEST_F(RoomBuildTest, PlacesComeInScanOrderAndHoldTheDoorAndTheBed) {
    RoomController& room = BuildRoom(XDoorRoom());

    std::vector<Vector3> cells;
    for (const auto& place : room.UpLevelObjs()) {
        cells.push_back(place->TitlePos());
        EXPECT_FALSE(place->gameObject().activeSelf()) << "places wait hidden for the owner";
    }
    // Rows are read upwards and each row from left to right: y = 1 first, then 2 and 4 at y = 3,
    // then 1, 3 and 4 at y = 4. The first cell is the door way's and the last is the bed's.
    const std::vector<Vector3> scanOrder{{2, 1}, {2, 3}, {4, 3}, {1, 4}, {3, 4}, {4, 4}};
    EXPECT_EQ(cells, scanOrder);

    EXPECT_EQ(room.GetUpLevelPlaceObj({2, 1})->TargetProp(), room.DoorObj());
    EXPECT_EQ(room.GetUpLevelPlaceObj({4, 4})->TargetProp(), room.BedProp());
    EXPECT_EQ(room.DoorObj()->TitlePos(), Vector3(2, 1)) << "the door belongs to the door way's cell";
    EXPECT_EQ(room.GetPointContainProp({2, 3}), nullptr) << "an empty place holds nothing";
    // This cell has no place at all, so the lookup itself gives null; the empty place above exists
    // and only lacks a prop.
    EXPECT_EQ(room.GetUpLevelPlaceObj({5, 5}), nullptr);
}

TEST_F(RoomBuildTest, PathPointsRunFromTheDoorWayThroughTheNumbersToTheBedSide) {
    RoomController& room = BuildRoom(XDoorRoom());

    std::vector<int> ids;
    std::vector<Vector3> cells;
    for (const auto& point : room.AttackPaths()) {
        ids.push_back(point->Id());
        cells.push_back(point->TilePos());
        EXPECT_EQ(point->gameObject().name(), "Point" + std::to_string(point->Id()));
    }
    // The numbers 3 and 7 come from the path map, while -1 and 100 are added for the door way and
    // the bed side. They sort before and after the numbers, which puts the ends of the walk in
    // their places.
    EXPECT_EQ(ids, (std::vector<int>{-1, 3, 7, 100}));
    EXPECT_EQ(cells, (std::vector<Vector3>{{2, 1}, {4, 2}, {2, 3}, {3, 4}}));

    // "a7" is no number: it stays on its map; the numbers are erased.
    const engine::TileMapLayer* pathMap = nullptr;
    // The path map is found by name among the room's children; if none matches, the pointer stays
    // null and the assertion after the loop stops the test.
    for (engine::Transform* child : room.transform().children()) {
        if (child->gameObject().name() == "AttackPath")
            pathMap = child->gameObject().GetComponent<engine::TileMapLayer>();
    }
    ASSERT_NE(pathMap, nullptr);
    EXPECT_EQ(pathMap->map().TileCount(), 1u);
    EXPECT_EQ(pathMap->map().GetTileName({0, 2}), "a7");
}

struct Orientation {
    const char* name;
    // A function instead of a finished fixture, so the fixture is made inside the running test and
    // not when the cases are registered.
    RoomFixture (*fixture)();
    DoorDir dir;
    Vector3 up;             // the door way faces into the room
    Vector3 triggerCentre;  // one cell inside, where the buttons stand
};

void PrintTo(const Orientation& c, std::ostream* out) {
    *out << c.name;
}

class DoorWayOrientationTest : public WorldTest, public ::testing::WithParamInterface<Orientation> {};

// In the first case the way's cell (2, 1) has its centre at (2.5, 1.5), and one cell along its up
// direction (0, 1) gives the area's centre (2.5, 2.5). In the second the direction is (1, 0), so
// the way lies at (1.5, 2.5) and the same centre results.
TEST_P(DoorWayOrientationTest, FacesIntoTheRoomWithItsAreaOneCellInside) {
    RoomController& room = BuildRoom(GetParam().fixture());
    const hushvale::DoorWayObj* way = room.MyDoorWayObj();
    ASSERT_NE(way, nullptr);

    EXPECT_EQ(room.DoorDirection(), GetParam().dir);
    ExpectNear(way->transform().up(), GetParam().up);
    ExpectNear(way->TriggerWorldPos(), GetParam().triggerCentre);
    EXPECT_FLOAT_EQ(way->Trigger()->radius(), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, DoorWayOrientationTest,
    ::testing::Values(Orientation{"AlongX", &XDoorRoom, DoorDir::left, {0, 1}, {2.5f, 2.5f}},
                      Orientation{"AlongY", &YDoorRoom, DoorDir::Up, {1, 0}, {2.5f, 2.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomBuildTest, TheSelectionMarkerWaitsHiddenAndMovesWhereItIsShown) {
    RoomController& room = BuildRoom(XDoorRoom());
    engine::GameObject* marker = room.HighLightObj();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name(), "选中3");
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(marker->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 6);

    // One call both shows the marker and moves it, so a caller does not have to place it first.
    room.ShowHighLight(true, {4.5f, 3.5f, 0.0f});
    EXPECT_TRUE(marker->activeSelf());
    ExpectNear(marker->transform().position(), {4.5f, 3.5f});
}

struct DoorDrawOrder {
    const char* name;
    // Side and match are separate because neither settles the order alone: a ghost gives 14 in an
    // endless match but 15 in a stage.
    hushvale::GameType side;
    hushvale::LevelType match;
    int order;
};

void PrintTo(const DoorDrawOrder& c, std::ostream* out) {
    *out << c.name;
}

class DoorDrawOrderTest : public WorldTest, public ::testing::WithParamInterface<DoorDrawOrder> {};

// Stages are always played as a survivor, whatever the side.
TEST_P(DoorDrawOrderTest, TheDoorDrawsWithTheCharactersOnlyWhenThePlayerIsASurvivor) {
    // Both values are set on the shared GameMain before the room is built, so that the door finds
    // them when it is made.
    hushvale::GameMain::Instance()->mGameType = GetParam().side;
    hushvale::GameMain::Instance()->mLevelType = GetParam().match;
    RoomController& room = BuildRoom(XDoorRoom());
    const auto* group = room.DoorObj()->gameObject().GetComponent<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sortingOrder(), GetParam().order);
    // The door's own sprite keeps order 3 in every case. It is the group's order that ranks the
    // door as a whole against other objects.
    EXPECT_EQ(room.DoorObj()->DefaultSpriteRender()->sortingOrder(), 3);
}

INSTANTIATE_TEST_SUITE_P(Sides, DoorDrawOrderTest,
                         ::testing::Values(DoorDrawOrder{"Survivor", hushvale::GameType::Classic,
                                                         hushvale::LevelType::Endless, 15},
                                           DoorDrawOrder{"Ghost", hushvale::GameType::GhostMode,
                                                         hushvale::LevelType::Endless, 14},
                                           DoorDrawOrder{"GhostInAStage", hushvale::GameType::GhostMode,
                                                         hushvale::LevelType::OneLevel, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomBuildTest, ARoomMissingMarkersSaysWhichAndStillStands) {
    RoomFixture bare = XDoorRoom();
    // One build place is all that is left, so the door and the bed are each reported by name,
    // while the single place is still made.
    bare.marks = {"P."};
    RoomController& room = BuildRoom(bare);

    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "门1"));
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "床03"));
    EXPECT_EQ(room.DoorObj(), nullptr);
    EXPECT_EQ(room.UpLevelObjs().size(), 1u);
    room.OpenDoor(false, false);  // no door: nothing happens
    // A room counts as open from the start, and without a door the request to close it changes
    // nothing.
    EXPECT_TRUE(room.IsDoorOpen());
}

}  // namespace
}  // namespace world_test
