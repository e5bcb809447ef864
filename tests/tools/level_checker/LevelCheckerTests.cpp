/*
 * Takes one valid level, damages it in one way per case and checks that LevelChecker reports the
 * matching problem. LoadGoodLevel reads the fixture afresh for each test, and the small helpers
 * then erase, move or add tiles and points in memory. Two tables, one for rooms and one for the
 * level's point layers, feed the same parameterised test. Expected texts are pieces of the real
 * messages, so a change to their wording has to be made here too.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tilemap/TiledMapLoader.h"
#include "tools/level_checker/LevelChecker.h"

namespace level_checker {
namespace {

using engine::TileCell;
using engine::TiledMap;
using ::testing::Contains;
using ::testing::HasSubstr;

// GoodLevel.json, in world cells (y up; the map is 8 x 11):
//   one room, bed (1, 9) with its side (1, 8), five build places, the door way (3, 6)
//   with the door (4, 6) right of it and the doorway (3, 5) below; a corridor below
//   holding bornPos (2, 4), a ghost spawn (6, 5) and the graves North (5, 5),
//   South (5, 1), West (1, 3) and East (6, 3).
TiledMap LoadGoodLevel() {
    engine::TiledMapLoader::Result result =
        engine::TiledMapLoader().LoadFile(std::string(HV_LEVEL_FIXTURES) + "/GoodLevel.json");
    // ASSERT macros cannot be used in a function that returns a value. A failed load is therefore
    // recorded here and an empty map returned, which keeps the caller from dereferencing an empty
    // result.
    EXPECT_TRUE(result.map) << result.error;
    return result.map ? std::move(*result.map) : TiledMap{};
}

// Searches only the tile layers directly under the root; a room's own layer sits in a group and is
// reached through RoomMap. The reference points into the given map. An unknown name throws, so a
// mistyped case fails instead of leaving the level intact.
engine::TileMap& Layer(TiledMap& map, const char* name) {
    for (engine::TileMap& tiles : map.root.tileMaps) {
        if (tiles.Name() == name) {
            return tiles;
        }
    }
    throw std::logic_error(std::string("the fixture has no layer ") + name);
}

// The fixture's single room is the first group. The at calls throw if the group or its layer is
// gone, so a case must use this before it clears either.
engine::TileMap& RoomMap(TiledMap& map) {
    return map.root.groups.at(0).tileMaps.at(0);
}

engine::ObjectLayer& PointLayer(TiledMap& map, const char* name) {
    for (engine::ObjectLayer& layer : map.root.objectLayers) {
        if (layer.name == name) {
            return layer;
        }
    }
    throw std::logic_error(std::string("the fixture has no object layer ") + name);
}

engine::MapObject& RoomInner(TiledMap& map) {
    return map.root.groups.at(0).objectLayers.at(0).objects.at(0);
}

void Put(engine::TileMap& layer, TileCell cell, const char* name) {
    layer.SetTile(cell, std::make_shared<const engine::TileAsset>(engine::TileAsset{name, "Test", name}));
}

// The name is copied before the erase, because afterwards the cell no longer holds it.
void Move(engine::TileMap& layer, TileCell from, TileCell to) {
    const std::string name(layer.GetTileName(from));
    layer.EraseTile(from);
    Put(layer, to, name.c_str());
}

void RemovePointLayer(TiledMap& map, const char* name) {
    std::erase_if(map.root.objectLayers,
                  [name](const engine::ObjectLayer& layer) { return layer.name == name; });
}

// Half a cell is added to put the point in the middle: cell (7, 5) becomes position (7.5, 5.5).
// The index is the point's place in its layer, so 1 in "ghostPropPosList" is South.
void MovePoint(TiledMap& map, const char* layer, std::size_t index, TileCell cell) {
    PointLayer(map, layer).objects.at(index).position = {cell.x + 0.5f, cell.y + 0.5f};
}

// The baseline for the cases below: if the undamaged level already had problems, a broken case
// could pass because of one of those.
TEST(LevelCheckerTests, TheGoodFixtureHasNoProblems) {
    EXPECT_THAT(LevelChecker::Check(LoadGoodLevel()), ::testing::IsEmpty());
}

// One way to damage the good level. breakIt changes the loaded map in place, and expectedProblem
// is a piece of one message the check must then give.
struct BrokenLevel {
    const char* name;
    std::function<void(TiledMap&)> breakIt;
    const char* expectedProblem;
};

void PrintTo(const BrokenLevel& level, std::ostream* out) {
    *out << level.name;
}

class BrokenLevelTest : public ::testing::TestWithParam<BrokenLevel> {};

// One change can cause several problems, so it is enough that one of the reported messages
// contains the expected text.
TEST_P(BrokenLevelTest, IsRejectedNamingTheRoomOrLayerAndTheCell) {
    TiledMap map = LoadGoodLevel();
    GetParam().breakIt(map);
    EXPECT_THAT(LevelChecker::Check(map), Contains(HasSubstr(GetParam().expectedProblem)));
}

// Messages give a cell twice because Tiled counts rows from the top. On a map 11 cells high the
// row is 10 - y, so cell (4, 6) is column 4, row 4, and cell (1, 9) is column 1, row 1.
const BrokenLevel kBrokenRooms[] = {
    {"MissingDoor",
     [](TiledMap& m) {
         RoomMap(m).EraseTile({4, 6});
     },
     "room \"Room1\": has no \"门1\" (door) on its tile layer \"RoomMap\""},
    {"TwoDoors",
     [](TiledMap& m) {
         Put(RoomMap(m), {5, 6}, "门1");
     },
     "room \"Room1\": has 2 of \"门1\" (door), at cell (4, 6) [Tiled column 4, row 4], cell (5, 6)"},
    {"TwoBeds",
     [](TiledMap& m) {
         Put(RoomMap(m), {5, 9}, "床03");
     },
     "has 2 of \"床03\" (bed), at cell (1, 9) [Tiled column 1, row 1], cell (5, 9) [Tiled column 5, row 1]; "
     "a room has exactly one"},
    {"MissingDoorWay",
     [](TiledMap& m) {
         RoomMap(m).EraseTile({3, 6});
     },
     "has no door way (\"左开门\" or \"上开门\")"},
    {"TwoDoorWays",
     [](TiledMap& m) {
         Put(RoomMap(m), {1, 7}, "上开门");
     },
     "has 2 of door way"},
    {"MissingDoorFront",
     [](TiledMap& m) {
         RoomMap(m).EraseTile({3, 5});
     },
     "has no \"门口\" (doorway)"},
    {"MissingBedSide",
     [](TiledMap& m) {
         RoomMap(m).EraseTile({1, 8});
     },
     "has no \"床旁边\" (bed side)"},
    {"ThreeBuildPlaces",
     [](TiledMap& m) {
         // Five build places less two leaves three, one below the minimum.
         RoomMap(m).EraseTile({2, 8});
         RoomMap(m).EraseTile({4, 8});
     },
     "room \"Room1\": has 3 build places \"升级位\"; a room needs 4 to 8"},
    {"NineBuildPlaces",
     [](TiledMap& m) {
         // Four more on top of the existing five make nine, one above the maximum.
         for (const TileCell cell : {TileCell{2, 7}, TileCell{3, 7}, TileCell{4, 7}, TileCell{6, 7}}) {
             Put(RoomMap(m), cell, "升级位");
         }
     },
     "has 9 build places"},
    {"DoorWaySlidingTheOtherWay",
     [](TiledMap& m) {
         // This mark means a door that closes upwards, so the door at (4, 6) would have to close
         // into (4, 7), but the door way is at (3, 6).
         Put(RoomMap(m), {3, 6}, "上开门");
     },
     "the door way \"上开门\" at cell (3, 6) [Tiled column 3, row 4] contradicts the door \"门1\" "
     "at cell (4, 6) [Tiled column 4, row 4]: that door closes into the cell just above it, cell (4, 7)"},
    {"DoorLeftOfItsDoorWay",
     [](TiledMap& m) {
         // A door with "左开门" closes to its left. From (2, 6) that is (1, 6), while the door way
         // now lies on its right.
         Move(RoomMap(m), {4, 6}, {2, 6});
     },
     "just left of it, cell (1, 6)"},
    {"DoorFrontBesideTheDoorWay",
     [](TiledMap& m) {
         // (2, 5) touches the door way at (3, 6) only at a corner, which does not count as in
         // front of it.
         Move(RoomMap(m), {3, 5}, {2, 5});
     },
     "the doorway \"门口\" at cell (2, 5) [Tiled column 2, row 5] is not in front of the door way "
     "at cell (3, 6) [Tiled column 3, row 4]; it must be the cell above or below it"},
    {"BedSideAwayFromTheBed",
     [](TiledMap& m) {
         Move(RoomMap(m), {1, 8}, {4, 9});
     },
     "\"床旁边\" at cell (4, 9) [Tiled column 4, row 1] is not next to the bed \"床03\" at cell (1, 9)"},
    {"BedSideWalledInByFurniture",
     [](TiledMap& m) {
         // The bed side at (1, 8) stays walkable itself, but blocking the cells to its right and
         // below it leaves no route in.
         Put(Layer(m, "Furniture"), {2, 8}, "Wardrobe");
         Put(Layer(m, "Furniture"), {1, 7}, "Desk");
     },
     "room \"Room1\": \"床旁边\" (bed side) at cell (1, 8) [Tiled column 1, row 2] "
     "cannot be reached from bornPos over walkable cells"},
    {"PlantInTheDoorWay",
     [](TiledMap& m) {
         // The door way is the room's only entrance, so an obstacle there is reported through the
         // bed side that can no longer be reached.
         Put(Layer(m, "Furniture"), {3, 6}, "Plant");
     },
     "\"床旁边\" (bed side) at cell (1, 8) [Tiled column 1, row 2] cannot be reached"},
    {"DoorFrontUnderAWall",
     [](TiledMap& m) {
         // The floor under the doorway is still there; a blocking tile on another layer is enough
         // to make the cell unwalkable.
         Put(Layer(m, "Walls"), {3, 5}, "Wall");
     },
     "\"门口\" (doorway) at cell (3, 5) [Tiled column 3, row 5] is not walkable: a blocking tile covers it"},
    {"BedSideWithoutFloor",
     [](TiledMap& m) {
         // The opposite case: nothing blocks the cell, but without a floor tile it cannot be
         // walked on.
         Layer(m, "Floor").EraseTile({1, 8});
     },
     "\"床旁边\" (bed side) at cell (1, 8) [Tiled column 1, row 2] is not walkable"},
    {"NoRoomInner", [](TiledMap& m) { m.root.groups.at(0).objectLayers.clear(); },
     "room \"Room1\": has no \"RoomInner\" rectangle (the room's inner area)"},
    {"RoomInnerMissingTheBed", [](TiledMap& m) { RoomInner(m).size.y = 2.0f; },
     "\"床03\" (bed) at cell (1, 9) [Tiled column 1, row 1] lies outside the room's \"RoomInner\" rectangle"},
    {"RoomInnerCoveringTheDoorFront",
     [](TiledMap& m) {
         // The rectangle now runs from y = 5 up to y = 10. It still holds the bed at y = 9 but
         // takes in the doorway at y = 5, which must stay outside.
         RoomInner(m).position.y = 5.0f;
         RoomInner(m).size.y = 5.0f;
     },
     "\"门口\" (doorway) at cell (3, 5) [Tiled column 3, row 5] lies inside the room's \"RoomInner\" "
     "rectangle"},
    {"RoomWithoutTileLayers", [](TiledMap& m) { m.root.groups.at(0).tileMaps.clear(); },
     "room \"Room1\": has no tile layer"},
    {"NoRooms", [](TiledMap& m) { m.root.groups.clear(); }, "level has no rooms"},
    {"UnknownTile",
     [](TiledMap& m) {
         // The cell is free and the name is the only fault: a tile the walkability table does not
         // know is an error, not simply treated as walkable or blocking.
         Put(Layer(m, "Furniture"), {5, 8}, "Sofa");
     },
     "tile \"Sofa\" (first at cell (5, 8) [Tiled column 5, row 2] on layer \"Furniture\") is not in the "
     "walkability table"},
};

const BrokenLevel kBrokenPoints[] = {
    {"NoBornLayer", [](TiledMap& m) { RemovePointLayer(m, "bornPos"); },
     "level has no top-level object layer \"bornPos\" (the survivors' born point)"},
    {"TwoBornPoints",
     [](TiledMap& m) { PointLayer(m, "bornPos").objects.push_back(PointLayer(m, "bornPos").objects.at(0)); },
     "layer \"bornPos\" must hold exactly one point, found 2"},
    {"BornInAWall",
     [](TiledMap& m) {
         MovePoint(m, "bornPos", 0, {0, 4});
     },
     "bornPos lies on cell (0, 4) [Tiled column 0, row 6], which is not walkable"},
    {"BornQueueBlocked",
     [](TiledMap& m) {
         // bornPos at (2, 4) itself stays free. The computer survivors wait on cells around it,
         // and those have to be walkable as well.
         Put(Layer(m, "Furniture"), {3, 3}, "Wardrobe");
     },
     "bornPos: computer survivor 3 queues on cell (3, 3) [Tiled column 3, row 7]"},
    {"BornQueueRunningIntoTheOuterWall",
     [](TiledMap& m) {
         // (2, 2) is a valid cell for the point, but the queue reaches two cells further down to
         // (2, 0), in the outer wall.
         MovePoint(m, "bornPos", 0, {2, 2});
     },
     "queues on cell (2, 0) [Tiled column 2, row 10], which is not walkable or not connected"},
    {"NoSpawnLayer", [](TiledMap& m) { RemovePointLayer(m, "ghostPosList"); },
     "level has no top-level object layer \"ghostPosList\" (the ghost spawn points)"},
    {"NoSpawnPoints", [](TiledMap& m) { PointLayer(m, "ghostPosList").objects.clear(); },
     "layer \"ghostPosList\" holds no ghost spawn point"},
    {"SpawnInAWall",
     [](TiledMap& m) {
         MovePoint(m, "ghostPosList", 0, {7, 5});
     },
     "layer \"ghostPosList\": point \"GhostSpawn1\" lies on cell (7, 5) [Tiled column 7, row 5], which is "
     "not "
     "walkable"},
    {"SpawnCutOff",
     [](TiledMap& m) {
         // The lamps close the cells to the left of the spawn at (6, 5) and below it. The first
         // one also covers the North grave at (5, 5), which does not matter as long as the spawn
         // is reported.
         Put(Layer(m, "Furniture"), {5, 5}, "Lamp");
         Put(Layer(m, "Furniture"), {6, 4}, "Lamp");
     },
     "layer \"ghostPosList\": point \"GhostSpawn1\" at cell (6, 5) [Tiled column 6, row 5] cannot be "
     "reached"},
    {"SpawnAsRectangle",
     [](TiledMap& m) {
         // Only the shape changes, so the position is still good and the object's kind is the one
         // thing left to complain about.
         PointLayer(m, "ghostPosList").objects.at(0).shape = engine::MapObjectShape::Rectangle;
     },
     "layer \"ghostPosList\": object \"GhostSpawn1\" is a rectangle; the game reads points here"},
    {"NoGraveLayer", [](TiledMap& m) { RemovePointLayer(m, "ghostPropPosList"); },
     "level has no top-level object layer \"ghostPropPosList\" (the grave points)"},
    {"ThreeGraves", [](TiledMap& m) { PointLayer(m, "ghostPropPosList").objects.pop_back(); },
     "layer \"ghostPropPosList\" must hold 4 points, North, South, West and East in that order; found 3"},
    {"GravesOutOfOrder",
     [](TiledMap& m) {
         // Whole points are swapped, names included, so the layer reads North, South, East, West.
         // The message counts from one, which makes index 2 "point 3".
         auto& graves = PointLayer(m, "ghostPropPosList").objects;
         std::swap(graves.at(2), graves.at(3));
     },
     "layer \"ghostPropPosList\": point 3 is \"East\", expected \"West\""},
    {"NorthBelowSouth",
     [](TiledMap& m) {
         // Only the positions are swapped. The names stay in the required order, so that rule is
         // met and the comparison of heights has to catch it: North is now at y = 1 and South at y
         // = 5.
         auto& graves = PointLayer(m, "ghostPropPosList").objects;
         std::swap(graves.at(0).position, graves.at(1).position);
     },
     "North lies no higher than South"},
    {"WestRightOfEast",
     [](TiledMap& m) {
         // The same for the horizontal pair: West moves to x = 6 and East to x = 1.
         auto& graves = PointLayer(m, "ghostPropPosList").objects;
         std::swap(graves.at(2).position, graves.at(3).position);
     },
     "West lies no further left than East"},
    {"GraveInAWall",
     [](TiledMap& m) {
         MovePoint(m, "ghostPropPosList", 1, {5, 0});
     },
     "point \"South\" lies on cell (5, 0) [Tiled column 5, row 10], which is not walkable"},
};

// GoogleTest needs a std::string made of letters, digits and underscores, unique within each
// table, so a case's name must keep to that.
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
// Both tables run through the same test body; the prefixes Rooms and Points keep their names apart
// in the output and in filters.
INSTANTIATE_TEST_SUITE_P(Rooms, BrokenLevelTest, ::testing::ValuesIn(kBrokenRooms), kCaseName);
INSTANTIATE_TEST_SUITE_P(Points, BrokenLevelTest, ::testing::ValuesIn(kBrokenPoints), kCaseName);

}  // namespace
}  // namespace level_checker
