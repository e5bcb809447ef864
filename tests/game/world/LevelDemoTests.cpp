/*
 * Builds the demo level and checks it twice: through a renderer that only records its draws, and
 * as a finished image whose pixels are read. The fixture sets the screen size, adds the render
 * service, builds the level and runs the screenshot's number of frames, so each test finds a level
 * that has already been drawn. The image test stands alone and lets LevelDemo do all of this
 * itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/FrameDriver.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMapRenderer.h"
#include "game/world/LevelDemo.h"
#include "game/world/LevelInfo.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace {

using hushvale::LevelDemo;

constexpr uint8_t kNightNavy[] = {0x1B, 0x1F, 0x3B};

// The demo at the screenshot's size, drawn by the null renderer, which counts what it is sent.
class LevelDemoTest : public ::testing::Test {
protected:
    // The order matters: the screen size and the render service are in place before the level is
    // built, and the frames come last so that there are draws to count.
    LevelDemoTest() {
        engine::Screen::SetSize(LevelDemo::kScreenshotWidth, LevelDemo::kScreenshotHeight);
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        LevelDemo::Build(m_engine);
        engine::HeadlessDriver(m_engine).RunFrames(LevelDemo::kScreenshotFrames);
    }
    // The screen size is global, so it is put back for the tests that run afterwards.
    ~LevelDemoTest() override { engine::Screen::SetSize(m_screenWidth, m_screenHeight); }

    // Both sizes are read while the members are initialised, before the constructor's body changes
    // them.
    const int m_screenWidth = engine::Screen::width();
    const int m_screenHeight = engine::Screen::height();
    engine::CapturingLogSink m_log;
    engine::NullRenderer m_renderer{
        {.outputSize = {LevelDemo::kScreenshotWidth, LevelDemo::kScreenshotHeight}}};
    // Declared last and so destroyed first, while the renderer and the log it uses still exist.
    engine::Engine m_engine;
};

TEST_F(LevelDemoTest, BuildsTheWholeLevelWithoutAProblem) {
    const auto* level = m_engine.scene().FindObjectOfType<hushvale::LevelInfo>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->RoomControllerList().size(), 9u);
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
    for (const auto& room : level->RoomControllerList()) {
        // Rooms with even ids stand open and those with odd ids closed: 0 is open, 1 is closed.
        EXPECT_EQ(room->IsDoorOpen(), room->RoomId % 2 == 0) << room->gameObject().name();
        for (const auto& place : room->UpLevelObjs()) EXPECT_TRUE(place->gameObject().activeInHierarchy());
    }
}

// The camera frames the whole level, so nothing visible is left out of the frame.
TEST_F(LevelDemoTest, EveryVisibleSpriteIsInTheFrame) {
    size_t visible = 0;
    for (const engine::SpriteRenderer* sprite :
         m_engine.scene().FindObjectsOfType<engine::SpriteRenderer>()) {
        // A bool adds as 0 or 1, so this counts the sprites that are both active and visible.
        visible += sprite->isActiveAndEnabled() && sprite->IsVisible();
    }
    size_t tiles = 0;
    for (const engine::TileMapRenderer* layer :
         m_engine.scene().FindObjectsOfType<engine::TileMapRenderer>()) {
        tiles += layer->drawnTileCount();
    }
    EXPECT_GT(tiles, 0u);
    EXPECT_GT(visible, tiles) << "the rooms' doors, beds and places stand on the tiles";
    // Equality works both ways: a sprite cut off by the camera would give fewer draws, and one
    // drawn twice would give more.
    EXPECT_EQ(m_renderer.draws().size(), visible);
}

TEST(LevelScreenshotTest, TheLevelFillsThePortraitFrameBetweenNightBars) {
    const std::optional<engine::PixelImage> image = LevelDemo::Render();
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, LevelDemo::kScreenshotWidth);
    ASSERT_EQ(image->height, LevelDemo::kScreenshotHeight);
    const auto isNavy = [&image](int x, int y) {
        // Rows lie one after another, so in an image 10 wide, pixel (3, 2) is number 23, times the
        // bytes of a pixel. The cast comes first so that the product is worked out in size_t.
        const size_t at = (static_cast<size_t>(y) * image->width + x) * engine::PixelImage::kBytesPerPixel;
        return image->rgba[at] == kNightNavy[0] && image->rgba[at + 1] == kNightNavy[1] &&
               image->rgba[at + 2] == kNightNavy[2];
    };
    EXPECT_TRUE(isNavy(image->width / 2, 0)) << "the bar above the level";
    EXPECT_TRUE(isNavy(image->width / 2, image->height - 1)) << "the bar below";
    EXPECT_FALSE(isNavy(image->width / 2, image->height / 2)) << "the hall in the middle";
}

}  // namespace
