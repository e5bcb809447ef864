/*
 * Checks how a camera position is held within map limits and how those limits are derived from a
 * level's tile layers. The clamp cases are plain arithmetic and need no world: the view's centre
 * must keep half a view from each edge, and its depth passes through. The level tests build or
 * load tile layers and compare the box around their cells in world units, with an empty result
 * where there are no tiles.
 */
#include <gtest/gtest.h>

#include <optional>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tilemap/TileMapLayer.h"
#include "engine/tilemap/TiledMap.h"
#include "game/presentation/MapLimits.h"
#include "game/world/LevelLoader.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using hushvale::MapLimits;

constexpr float kCameraZ = -10.0f;

// The asked position is the view's centre, and halfView is the distance from it to the view's
// edges.
struct ClampCase {
    const char* name;
    MapLimits limits;
    Vector2 halfView;
    Vector2 asked;
    Vector2 expected;
};

void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.name;
}

// Under the portrait view these limits leave the centre x 4.5 to 35.5 and y 8 to 22, which is
// where the expected values of the kWide cases come from.
constexpr MapLimits kWide{.TopLimit = 30.0f, .BottomLimit = 0.0f, .LeftLimit = 0.0f, .RightLimit = 40.0f};
constexpr Vector2 kPortraitView{4.5f, 8.0f};

class MapLimitsClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(MapLimitsClampTest, TheViewsEdgesNeverPassTheLimitsAndDepthIsKept) {
    const ClampCase& c = GetParam();
    const Vector3 clamped = c.limits.Clamp({c.asked.x, c.asked.y, kCameraZ}, c.halfView);
    EXPECT_FLOAT_EQ(clamped.x, c.expected.x);
    EXPECT_FLOAT_EQ(clamped.y, c.expected.y);
    EXPECT_FLOAT_EQ(clamped.z, kCameraZ);
}

// The first two cases have a map smaller than the view, so the allowed range is inverted. The low
// map would need y of at least 8 and at most 2; the bottom limit wins and gives 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapLimitsClampTest,
    ::testing::Values(
        // A 20-unit map under a 24-unit view: the left limit wins, left + 12.
        ClampCase{"NarrowMapKeepsTheLeftEdge",
                  {.TopLimit = 30.0f, .BottomLimit = 0.0f, .LeftLimit = 0.0f, .RightLimit = 20.0f},
                  {12.0f, 8.0f},
                  {10.0f, 15.0f},
                  {12.0f, 15.0f}},
        ClampCase{"LowMapKeepsTheBottomEdge",
                  {.TopLimit = 10.0f, .BottomLimit = 0.0f, .LeftLimit = 0.0f, .RightLimit = 40.0f},
                  kPortraitView,
                  {20.0f, 5.0f},
                  {20.0f, 8.0f}},
        ClampCase{"InsideIsLeftAlone", kWide, kPortraitView, {20.0f, 15.0f}, {20.0f, 15.0f}},
        ClampCase{"PastTheRight", kWide, kPortraitView, {39.0f, 15.0f}, {35.5f, 15.0f}},
        ClampCase{"PastTheLeft", kWide, kPortraitView, {1.0f, 15.0f}, {4.5f, 15.0f}},
        ClampCase{"PastTheTop", kWide, kPortraitView, {20.0f, 29.0f}, {20.0f, 22.0f}},
        ClampCase{"PastTheBottom", kWide, kPortraitView, {20.0f, -3.0f}, {20.0f, 8.0f}},
        ClampCase{"PastACorner", kWide, kPortraitView, {50.0f, 50.0f}, {35.5f, 22.0f}},
        ClampCase{"OnTheEdgeStays", kWide, kPortraitView, {35.5f, 8.0f}, {35.5f, 8.0f}},
        ClampCase{
            "UnboundedHoldsNothing", MapLimits::Unbounded(), kPortraitView, {-1e6f, 1e6f}, {-1e6f, 1e6f}}));

class MapLimitsOfLevelTest : public world_test::WorldTest {
protected:
    // Parents the layer to the level, so its cells are offset by the level's position plus any
    // local position that a test gives the layer.
    engine::GameObject& AddTileLayer(engine::GameObject& level, engine::CellBounds cells) {
        engine::GameObject& layer = scene().CreateGameObject("Layer", &level.transform());
        layer.AddComponent<engine::TileMapLayer>()->SetMap(engine::TileMap("Layer", cells));
        return layer;
    }
};

// One cell is one unit and the map's lower left corner is at the origin, so the right and top
// limits equal the map's width and height in cells.
TEST_F(MapLimitsOfLevelTest, TheShippedLevelIsLimitedByItsMapsEdges) {
    const std::optional<engine::TiledMap> map =
        hushvale::LevelLoader::ReadMap(m_engine, hushvale::LevelLoader::kLevel1Path);
    ASSERT_TRUE(map.has_value());
    const engine::GameObject* level = hushvale::LevelLoader::Load(m_engine);
    ASSERT_NE(level, nullptr);

    const std::optional<MapLimits> limits = MapLimits::OfLevel(*level);
    ASSERT_TRUE(limits.has_value());
    EXPECT_FLOAT_EQ(limits->LeftLimit, 0.0f);
    EXPECT_FLOAT_EQ(limits->BottomLimit, 0.0f);
    EXPECT_FLOAT_EQ(limits->RightLimit, static_cast<float>(map->width));
    EXPECT_FLOAT_EQ(limits->TopLimit, static_cast<float>(map->height));
}

// With the level at (100, 50), the first layer covers x 98 to 103 and y 51 to 55. The second,
// lowered by 3, covers x 100 to 102 and y 47 to 49. The limits enclose both, so the bottom comes
// from the second layer and the other three edges from the first.
TEST_F(MapLimitsOfLevelTest, EveryLayerCountsWhereverItsObjectStands) {
    engine::GameObject& level = scene().CreateGameObject("Level");
    level.transform().SetPosition({100.0f, 50.0f, 0.0f});
    AddTileLayer(level, {{-2, 1}, 5, 4});
    AddTileLayer(level, {{0, 0}, 2, 2}).transform().SetLocalPosition({0.0f, -3.0f, 0.0f});
    AddTileLayer(level, {});  // an empty layer adds nothing

    const std::optional<MapLimits> limits = MapLimits::OfLevel(level);
    ASSERT_TRUE(limits.has_value());
    EXPECT_FLOAT_EQ(limits->LeftLimit, 98.0f);
    EXPECT_FLOAT_EQ(limits->RightLimit, 103.0f);
    EXPECT_FLOAT_EQ(limits->BottomLimit, 47.0f);
    EXPECT_FLOAT_EQ(limits->TopLimit, 55.0f);
}

// No tiles means no value rather than a box of zero size, which a caller could mistake for real
// limits.
TEST_F(MapLimitsOfLevelTest, ALevelWithoutTilesHasNoLimits) {
    engine::GameObject& level = scene().CreateGameObject("Level");
    EXPECT_FALSE(MapLimits::OfLevel(level).has_value());
}

}  // namespace
