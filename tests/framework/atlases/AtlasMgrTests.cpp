/*
 * Loads the game's sprite atlases through AtlasMgr and checks the lookups by name and type.
 * Loading is a coroutine, so the fixture registers a render system first and then steps the engine
 * until the manager reports that it is done.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameDriver.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/atlases/AtlasMgr.h"

namespace {

using framework::AtlasMgr;
using framework::AtlasType;

class AtlasMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
        AtlasMgr& atlases = *AtlasMgr::Instance();
        atlases.StartRoutine(atlases.Load());
        // The limit on frames turns a load that never finishes into a failure instead of a hang; a
        // failed assertion here also skips the test body.
        for (int frame = 0; frame < 10 && !atlases.isDone(); ++frame) m_engine.Step(1.0 / 60.0);
        ASSERT_TRUE(atlases.isDone());
    }

    // Declared before the engine, so it outlives the service that was given it.
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
};

TEST_F(AtlasMgrTest, LoadsBothShippedAtlasesAndAnswersSpritesByExactName) {
    AtlasMgr& atlases = *AtlasMgr::Instance();
    ASSERT_NE(atlases.uiAtlas(), nullptr);
    ASSERT_NE(atlases.propAtlas(), nullptr);
    const auto mine = atlases.GetSprite("1铜矿", AtlasType::道具);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->name, "1铜矿");
    EXPECT_NE(atlases.GetSprite("icon_coin", AtlasType::UI), nullptr);
    EXPECT_EQ(atlases.GetSprite("icon_coin", AtlasType::道具), nullptr) << "each type reads its own atlas";
}

TEST_F(AtlasMgrTest, UnknownNamesAnswerNoneQuietlyAndUnknownTypesAreLogged) {
    engine::CapturingLogSink log;
    AtlasMgr& atlases = *AtlasMgr::Instance();
    EXPECT_EQ(atlases.GetSprite("no such sprite", AtlasType::UI), nullptr);
    EXPECT_EQ(log.Entries().size(), 0u);
    // The sprite exists among the props, so the type alone makes this lookup fail.
    EXPECT_EQ(atlases.GetSprite("1铜矿", static_cast<AtlasType>(5)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "1铜矿图片没有在图集里面找到"));
}

}  // namespace
