/*
 * Checks how a camera turns world units into screen pixels and back, and which camera of a scene
 * counts as the main one. MakeCamera adds a camera to the scene of the fixture's engine; the tests
 * then ask it for a projection onto a given screen size, or call its own conversions, which use
 * the global Screen. Screen coordinates run y up from the bottom left, while output coordinates
 * run y down from the top.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(Vector3 position, float size) {
        Camera* camera = m_engine.scene().CreateGameObject("Camera").AddComponent<Camera>();
        camera->transform().SetPosition(position);
        camera->SetOrthographicSize(size);
        return *camera;
    }

    Engine m_engine;
};

TEST_F(CameraTest, ScreenEdgesMeetTheViewEdges) {
    const Camera& camera = MakeCamera({3, -2, -10}, 4.8f);
    const CameraProjection projection = camera.Projection({540, 960});
    EXPECT_FLOAT_EQ(projection.pixelsPerUnit, 100.0f);
    const Vector2 centre = projection.WorldToScreen({3, -2});
    EXPECT_NEAR(centre.x, 270, kTolerance);
    EXPECT_NEAR(centre.y, 480, kTolerance);
    // y up on the screen: the view's top edge is the screen's top row.
    const Vector2 topRight = projection.ScreenToWorld({540, 960});
    EXPECT_NEAR(topRight.x, 3 + 2.7f, kTolerance);
    EXPECT_NEAR(topRight.y, -2 + 4.8f, kTolerance);
    const Vector2 outputTop = projection.WorldToOutput({3, -2 + 4.8f});
    EXPECT_NEAR(outputTop.y, 0, kTolerance);
}

TEST_F(CameraTest, ScreenAndWorldConversionsRoundTrip) {
    struct Case {
        Vector3 cameraPosition;
        float size;
        Vector2 screen;  // px
    };
    const Case cases[] = {
        {{0, 0, 0}, 5.0f, {540, 960}},
        {{12.5f, -7, 0}, 4.8f, {1080, 1920}},
        {{-3, 40, 0}, 0.5f, {300, 200}},
        {{0, 0, 0}, 100.0f, {1, 1}},
    };
    const Vector2 worldPoints[] = {{0, 0}, {1.25f, -3.5f}, {-20, 17}};
    for (const Case& c : cases) {
        const CameraProjection projection = MakeCamera(c.cameraPosition, c.size).Projection(c.screen);
        for (Vector2 world : worldPoints) {
            const Vector2 back = projection.ScreenToWorld(projection.WorldToScreen(world));
            // The tolerance grows with the size: at size 100 on a 1 px high screen there is 1 /
            // 200 = 0.005 px per unit, so a rounding error in pixels becomes 200 times larger in
            // units.
            EXPECT_NEAR(back.x, world.x, kTolerance * c.size);
            EXPECT_NEAR(back.y, world.y, kTolerance * c.size);
        }
    }
}

TEST_F(CameraTest, TheComponentConvertsOnTheEngineScreen) {
    // 1920 / (2 * 9.6) gives 100 px per unit, so a point (1, 2) units from the camera lands (100,
    // 200) px from the centre.
    Screen::SetSize(1080, 1920);
    const Camera& camera = MakeCamera({1, 1, 0}, 9.6f);
    const Vector2 screen = camera.WorldToScreen({2, 3, 5});
    EXPECT_NEAR(screen.x, 540 + 100, kTolerance);
    EXPECT_NEAR(screen.y, 960 + 200, kTolerance);
    const Vector3 world = camera.ScreenToWorld(screen);
    EXPECT_NEAR(world.x, 2, kTolerance);
    EXPECT_NEAR(world.y, 3, kTolerance);
    EXPECT_EQ(world.z, 0.0f);
    // The screen size is static and outlives the fixture, so it is put back for later tests.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(CameraTest, AnEmptyScreenOrABadSizeIsHarmless) {
    CapturingLogSink log;
    Camera& camera = MakeCamera({4, 5, 0}, 3.0f);
    camera.SetOrthographicSize(0.0f);
    camera.SetOrthographicSize(-1.0f);
    EXPECT_EQ(camera.orthographicSize(), 3.0f);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 2u);
    // An empty screen has no usable scale, so the point falls back to the camera's position.
    const Vector2 world = camera.Projection({0, 0}).ScreenToWorld({10, 10});
    EXPECT_EQ(world, (Vector2{4, 5}));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveEnabledOne) {
    Camera& disabled = MakeCamera({}, 1);
    disabled.SetEnabled(false);
    Camera& inactive = MakeCamera({}, 1);
    inactive.gameObject().SetActive(false);
    Camera& main = MakeCamera({}, 1);
    // Also eligible, so the test fails if a later camera wins.
    MakeCamera({}, 1);
    EXPECT_EQ(Camera::Main(m_engine.scene()), &main);
}

}  // namespace
}  // namespace engine
