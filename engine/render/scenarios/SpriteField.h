#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Scene;

struct SpriteFieldDef {
    int spriteCount = 1000;
    int columns = 25;
    Vector2 spacing{0.216f, 0.24f};  // units between neighbours: 25 x 40 fill a 540 x 960 view
    float spriteScale = 0.5f;        // of a one-unit sprite
    int groupSize = 10;              // sprites per sorting group, as a prop with its parts
    float cameraSize = 4.8f;         // half the view height in units: 100 px per unit at 960 px
};

// A camera over a grid of sprites in sorting groups, cut from a generated page of four
// coloured squares: the scene the render tests, benchmarks and demos share.
class SpriteField final {
public:
    static constexpr int kTilePixels = 64;  // one unit

    SpriteField(Scene& scene, Renderer& renderer, const SpriteFieldDef& def = {});
    ~SpriteField();
    SpriteField(const SpriteField&) = delete;
    SpriteField& operator=(const SpriteField&) = delete;

    Camera& camera() const { return *m_camera; }

private:
    void CreateTiles();
    void CreateSprites(Scene& scene, const SpriteFieldDef& def);

    Renderer& m_renderer;
    TextureId m_page;
    std::vector<SpritePtr> m_tiles;
    Handle<Camera> m_camera;
};

}  // namespace engine
