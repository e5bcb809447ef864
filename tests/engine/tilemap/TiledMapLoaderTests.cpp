/*
 * Loads two fixture maps from disk and checks how their JSON turns into cells, tile records,
 * groups and objects. The fixture loads the small map afresh for each of its tests and keeps the
 * result and the captured log, so a test body only reads. The main rule under test is the change
 * of axes: rows and pixels counted down from the top become cells and world units counted up from
 * the bottom.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tilemap/TiledMapLoader.h"

namespace engine {
namespace {

const std::string kFixtures = HV_TILEMAP_FIXTURES;

// SmallMap.json: 4 x 3 cells of 32 x 16 pixels; Tiled's top row is row 0.
class SmallMapTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test reads an empty map.
    void SetUp() override {
        TiledMapLoader::Result result = TiledMapLoader().LoadFile(kFixtures + "/SmallMap.json");
        ASSERT_TRUE(result.map) << result.error;
        EXPECT_TRUE(result.error.empty());
        m_map = std::move(*result.map);
    }

    const TileMap& Ground() const { return m_map.root.tileMaps.at(0); }

    // As a member it exists before SetUp runs, so it catches the warnings that loading gives.
    CapturingLogSink m_log;
    TiledMap m_map;
};

TEST_F(SmallMapTest, ReadsTheHeaderAndTheCellBounds) {
    EXPECT_EQ(m_map.width, 4);
    EXPECT_EQ(m_map.height, 3);
    EXPECT_EQ(m_map.tileWidth, 32);
    EXPECT_EQ(m_map.tileHeight, 16);
    EXPECT_EQ(m_map.properties.GetString("title"), "Small");
    ASSERT_EQ(m_map.root.tileMaps.size(), 1u);
    EXPECT_EQ(Ground().Name(), "Ground");
    // The bounds cover the full 4 x 3 cells although only 5 of the 12 hold a tile.
    EXPECT_EQ(Ground().Bounds(), (CellBounds{{0, 0}, 4, 3}));
}

TEST_F(SmallMapTest, TiledRowsCountDownWhileCellYCountsUp) {
    // Row 0 (the top) is y = 2; row 2 (the bottom) is y = 0.
    EXPECT_EQ(Ground().GetTileName({0, 2}), "Floor");
    EXPECT_EQ(Ground().GetTileName({3, 2}), "Bed");
    EXPECT_EQ(Ground().GetTileName({3, 0}), "Wall");
    EXPECT_FALSE(Ground().HasTile({2, 2}));
    EXPECT_EQ(Ground().TileCount(), 5u);
}

TEST_F(SmallMapTest, NamesComeFromTheNamePropertyElseFromTheImageStem) {
    const TileAsset* floor = Ground().GetTile({0, 2});
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->name, "Floor");
    EXPECT_EQ(floor->imageStem, "Floor");
    EXPECT_EQ(floor->tileset, "Embedded");

    const TileAsset* wall = Ground().GetTile({1, 2});
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->name, "Wall");
    EXPECT_EQ(wall->imageStem, "WallArt");

    const TileAsset* bed = Ground().GetTile({3, 2});
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->tileset, "External");
}

TEST_F(SmallMapTest, FlipFlagsAreMaskedOffTheGids) {
    // 0x80000001 is tile 1 flipped horizontally; 0xE0000003 is tile 3 with all three flags.
    EXPECT_EQ(Ground().GetTileName({0, 1}), "Floor");
    EXPECT_EQ(Ground().GetTileName({3, 0}), "Wall");
    // Comparing pointers, not names, shows that a flip makes no second record.
    EXPECT_EQ(Ground().GetTile({0, 1}), Ground().GetTile({0, 2})) << "flipped cells share the tile record";
}

TEST_F(SmallMapTest, AGroupLayerKeepsItsPropertiesTileLayersInOrderAndObjectLayers) {
    ASSERT_EQ(m_map.root.groups.size(), 1u);
    const MapGroup& room = m_map.root.groups[0];
    EXPECT_EQ(room.name, "Room1");
    EXPECT_EQ(room.properties.GetInt("capacity"), 2);
    EXPECT_EQ(room.properties.GetString("label"), "北");
    EXPECT_EQ(room.properties.GetBool("haunted"), true);
    EXPECT_EQ(room.properties.GetString("capacity"), std::nullopt) << "no conversion between types";

    ASSERT_EQ(room.tileMaps.size(), 2u);
    EXPECT_EQ(room.tileMaps[0].Name(), "Main");
    EXPECT_EQ(room.tileMaps[1].Name(), "Path");
    EXPECT_EQ(room.tileMaps[0].GetTileName({2, 1}), "Bed");
    EXPECT_EQ(room.tileMaps[1].GetTileName({0, 0}), "Wall");
    // Comparing addresses shows that the lookup returns the stored element and not a copy.
    EXPECT_EQ(room.FindTileMap("Path"), &room.tileMaps[1]);
    EXPECT_EQ(m_map.root.FindGroup("Room1"), &room);
    ASSERT_NE(room.FindObjectLayer("Inner"), nullptr);
}

TEST_F(SmallMapTest, ObjectsAreInWorldUnitsWithYUp) {
    const ObjectLayer* points = m_map.root.FindObjectLayer("Points");
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->objects.size(), 1u);
    const MapObject& born = points->objects[0];
    EXPECT_EQ(born.name, "bornPos");
    EXPECT_EQ(born.shape, MapObjectShape::Point);
    // Pixel (48, 8) of a map 3 tiles of 16 pixels high.
    EXPECT_FLOAT_EQ(born.position.x, 1.5f);
    EXPECT_FLOAT_EQ(born.position.y, 2.5f);
    EXPECT_EQ(born.properties.GetFloat("speed"), 1.5);

    // Tiled's rectangle (32, 16) 64 x 32, top-left corner: cells x 1..2 of the two lower rows.
    const MapObject& inner = m_map.root.groups[0].FindObjectLayer("Inner")->objects.at(0);
    EXPECT_EQ(inner.id, 5);
    EXPECT_EQ(inner.type, "Area");
    EXPECT_EQ(inner.shape, MapObjectShape::Rectangle);
    // The position is the bottom-left corner. The rectangle's lower edge is at pixel 16 + 32 = 48,
    // the foot of the map, so y is 0, and x is 32 / 32 = 1. With size 64 / 32 by 32 / 16 it covers
    // x 1..3 and y 0..2.
    EXPECT_EQ(inner.position, (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(inner.size, (Vector2{2.0f, 2.0f}));
    EXPECT_TRUE(inner.Contains({2.5f, 1.5f}));
    EXPECT_FALSE(inner.Contains({0.5f, 1.5f}));
}

TEST_F(SmallMapTest, UnsupportedShapesAreSkippedWithAWarning) {
    // The skipped ellipse costs neither the rest of its layer nor the load.
    EXPECT_EQ(m_map.root.groups[0].FindObjectLayer("Inner")->objects.size(), 1u);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "ellipse objects are not supported"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "SmallMap.json"));
}

TEST(ChunkedMapTest, InfiniteChunksLandAtTheirCellsAndSpanTheBounds) {
    const TiledMapLoader::Result result = TiledMapLoader().LoadFile(kFixtures + "/ChunkedMap.json");
    ASSERT_TRUE(result.map) << result.error;
    const TileMap& far = result.map->root.tileMaps.at(0);
    // Column -2, row -1 of a map 2 rows high is cell (-2, 2); column 0, row 1 is cell (0, 0).
    EXPECT_EQ(far.GetTileName({-2, 2}), "Stone");
    EXPECT_EQ(far.GetTileName({0, 0}), "Stone");
    EXPECT_EQ(far.TileCount(), 2u);
    // Columns -2..0 and y 0..2 make 3 x 3, with the minimum corner at (-2, 0).
    EXPECT_EQ(far.Bounds(), (CellBounds{{-2, 0}, 3, 3}));
}

}  // namespace
}  // namespace engine
