/*
 * Builds the scene that the render tests share and translates recorded draws back into sprite
 * names. The constructor adds the render system and a camera, MakeSprite gives each sprite a
 * texture of its own and notes the name under that texture's id, and DrawFrame steps the engine
 * and looks up the id of each recorded draw.
 */
#include "RenderTestScene.h"

#include "engine/core/Scene.h"
#include "engine/render/SortingGroup.h"

namespace engine::test {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
}  // namespace

PixelImage SolidImage(int width, int height, const uint8_t rgba[4]) {
    PixelImage image{width, height, {}};
    // Appends the four bytes once per pixel, so 2 x 1 gives 8 bytes and a zero width or height
    // gives none.
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), rgba, rgba + 4);
    return image;
}

// The initialiser uses the renderer and the engine, so both must stay declared before m_system.
RenderSceneTest::RenderSceneTest() : m_system(m_engine.AddService<RenderSystem>(m_engine, m_renderer)) {
    m_camera = m_engine.scene().CreateGameObject("Camera").AddComponent<Camera>();
    m_camera->SetOrthographicSize(kCameraSize);
}

SpritePtr RenderSceneTest::MakeSprite(const std::string& name, int width, int height, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = m_renderer.CreateTexture(SolidImage(width, height, kWhite));
    sprite->rect = {0, 0, width, height};
    sprite->pageSize = {static_cast<float>(width), static_cast<float>(height)};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = kPixelsPerUnit;
    // Without this entry the sprite's draws would be reported as "?".
    m_names[sprite->texture.value] = name;
    return sprite;
}

SpriteRenderer& RenderSceneTest::AddSprite(const std::string& name, int order, Transform* parent) {
    auto* renderer = m_engine.scene().CreateGameObject(name, parent).AddComponent<SpriteRenderer>();
    renderer->SetSprite(MakeSprite(name));
    renderer->SetSortingOrder(order);
    return *renderer;
}

GameObject& RenderSceneTest::AddGroup(const std::string& name, int order, Transform* parent) {
    GameObject& object = m_engine.scene().CreateGameObject(name, parent);
    object.AddComponent<SortingGroup>()->SetSortingOrder(order);
    return object;
}

std::vector<std::string> RenderSceneTest::DrawFrame() {
    m_engine.Step(kFrameSeconds);
    std::vector<std::string> names;
    for (const RecordedDraw& draw : m_renderer.draws()) names.push_back(NameOf(draw.quad.texture));
    return names;
}

std::string RenderSceneTest::NameOf(TextureId texture) const {
    const auto found = m_names.find(texture.value);
    return found == m_names.end() ? "?" : found->second;
}

}  // namespace engine::test
