#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

// A PixelImage of one colour.
PixelImage SolidImage(int width, int height, const uint8_t rgba[4]);

// An engine drawing onto the null renderer through a camera at the origin that shows 100
// pixels per unit on the 540 x 960 output. Every sprite made here has a texture of its
// own, so a recorded draw tells which sprite it was.
class RenderSceneTest : public ::testing::Test {
protected:
    static constexpr float kCameraSize = 4.8f;  // units: 960 px / (2 * 4.8) = 100 px per unit
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr Vector2 kOutputCentre{270.0f, 480.0f};

    RenderSceneTest();

    SpritePtr MakeSprite(const std::string& name, int width = 100, int height = 100,
                         Vector2 pivot = {0.5f, 0.5f});
    SpriteRenderer& AddSprite(const std::string& name, int order, Transform* parent = nullptr);
    GameObject& AddGroup(const std::string& name, int order, Transform* parent = nullptr);
    // Steps one frame and answers the sprites drawn, in draw order.
    std::vector<std::string> DrawFrame();
    std::string NameOf(TextureId texture) const;

    NullRenderer m_renderer;  // before the engine, which draws on it until torn down
    Engine m_engine;
    RenderSystem& m_system;
    Camera* m_camera = nullptr;
    std::map<uint32_t, std::string> m_names;
};

}  // namespace engine::test
