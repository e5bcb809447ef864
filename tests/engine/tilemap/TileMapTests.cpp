/*
 * Pins down how a TileMap stores tiles by signed cell: SetTile fills a cell or, given null, clears
 * it, and OccupiedCells lists what is left in a fixed order. Each test builds its own map, changes
 * it and reads it back, so the tests share no state and can run in any order.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/tilemap/TileMap.h"

namespace engine {
namespace {

TileMap::TileRef MakeTile(const char* name) {
    return std::make_shared<const TileAsset>(TileAsset{name, "Test", name});
}

TEST(TileMapTests, ScanVisitsXFastestThenYFromTheMinimumCorner) {
    TileMap map("Layer");
    map.SetTile({1, 1}, MakeTile("d"));
    map.SetTile({-1, 1}, MakeTile("c"));
    map.SetTile({2, -3}, MakeTile("b"));
    map.SetTile({-5, -3}, MakeTile("a"));

    const std::vector<TileCell> expected{{-5, -3}, {2, -3}, {-1, 1}, {1, 1}};
    EXPECT_EQ(map.OccupiedCells(), expected);
}

TEST(TileMapTests, SettingOutsideWidensTheBoundsAndErasingKeepsThem) {
    TileMap map("Layer", {{0, 0}, 2, 2});
    map.SetTile({-1, 3}, MakeTile("far"));
    // The minimum corner moves from (0, 0) to (-1, 0). Columns -1..1 make width 3 and rows 0..3
    // make height 4.
    const CellBounds widened{{-1, 0}, 3, 4};
    EXPECT_EQ(map.Bounds(), widened);

    map.EraseTile({-1, 3});
    EXPECT_FALSE(map.HasTile({-1, 3}));
    EXPECT_EQ(map.GetTile({-1, 3}), nullptr);
    EXPECT_EQ(map.GetTileName({-1, 3}), "");
    EXPECT_EQ(map.Bounds(), widened);
}

TEST(TileMapTests, ANullTileErasesAndErasingWhileWalkingTheScanIsSafe) {
    TileMap map("Layer");
    map.SetTile({0, 0}, MakeTile("x"));
    map.SetTile({1, 0}, MakeTile("y"));
    map.SetTile({0, 0}, nullptr);
    EXPECT_EQ(map.TileCount(), 1u);

    // Only (1, 0) is left to walk, since the null tile already emptied (0, 0).
    for (const TileCell cell : map.OccupiedCells()) {
        map.EraseTile(cell);
    }
    EXPECT_EQ(map.TileCount(), 0u);
}

TEST(TileMapTests, CopiesEraseIndependentlyAndShareTheTileRecords) {
    TileMap original("Layer");
    const TileMap::TileRef tile = MakeTile("门1");
    original.SetTile({3, 4}, tile);
    TileMap copy = original;
    copy.EraseTile({3, 4});

    EXPECT_EQ(original.GetTile({3, 4}), tile.get());
    EXPECT_EQ(original.GetTileName({3, 4}), "门1");
    EXPECT_FALSE(copy.HasTile({3, 4}));
}

}  // namespace
}  // namespace engine
