/*
 * Loads the level the game ships with and checks it as data: the level checker must find nothing
 * to report, and each tile picture in use must have its sprite file. The fixture parses the level
 * file anew before each test and hands it over as a map. One test passes that map to the checker
 * and counts its top-level groups, while the other walks the group tree for image names and looks
 * for them on disk.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tilemap/TiledMapLoader.h"
#include "tools/level_checker/LevelChecker.h"

namespace level_checker {
namespace {

const std::filesystem::path kSourceDir = HV_SOURCE_DIR;

class ShippedLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TiledMapLoader::Result result =
            engine::TiledMapLoader().LoadFile(kSourceDir / "assets/Resources/LevelRes/Level1.json");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an
        // empty level, and the loader's error text is printed.
        ASSERT_TRUE(result.map) << result.error;
        m_level = std::move(*result.map);
    }

    engine::TiledMap m_level;
};

TEST_F(ShippedLevelTest, PassesTheCheckerWithEightToTenRooms) {
    EXPECT_THAT(LevelChecker::Check(m_level), ::testing::IsEmpty());
    // Only groups directly under the root count as rooms here; nested groups do not change the
    // number.
    EXPECT_GE(m_level.root.groups.size(), 8u);
    EXPECT_LE(m_level.root.groups.size(), 10u);
}

// Gathers names depth first: a group's own tile maps, then its child groups. The set merges
// repeats, so a sprite used by many cells is looked up once.
void CollectImageStems(const engine::MapGroup& group, std::set<std::string>& stems) {
    for (const engine::TileMap& tiles : group.tileMaps) {
        for (const engine::TileCell cell : tiles.OccupiedCells()) {
            // GetTile is dereferenced without a test, which relies on OccupiedCells giving only
            // cells that hold a tile.
            stems.insert(tiles.GetTile(cell)->imageStem);
        }
    }
    for (const engine::MapGroup& child : group.groups) {
        CollectImageStems(child, stems);
    }
}

TEST_F(ShippedLevelTest, EveryTileItUsesHasItsSprite) {
    std::set<std::string> stems;
    CollectImageStems(m_level.root, stems);
    for (const std::string& stem : stems) {
        EXPECT_TRUE(std::filesystem::exists(kSourceDir / "assets/sprites/LevelTiles" / (stem + ".svg")))
            << stem;
    }
}

}  // namespace
}  // namespace level_checker
