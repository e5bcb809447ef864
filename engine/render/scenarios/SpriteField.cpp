/*
 * Fills a scene with a grid of sprites cut from one generated texture, and adds a camera. The
 * constructor makes the tiles first because CreateSprites hands them out. A sprite's tile, group,
 * order and flip follow from its index alone, so equal definitions give equal fields. The
 * destructor destroys the texture that the sprites refer to, so the field must last as long as
 * they are drawn, and the renderer must outlast the field.
 */
#include "engine/render/scenarios/SpriteField.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr int kTilesPerRow = 2;
constexpr int kTileCount = kTilesPerRow * kTilesPerRow;
constexpr int kPagePixels = SpriteField::kTilePixels * kTilesPerRow;
constexpr int kOutlinePixels = 4;
constexpr uint8_t kOutline[] = {0x0E, 0x0F, 0x1F, 0xFF};
constexpr uint8_t kFills[kTileCount][4] = {
    {0xF2, 0xD1, 0x6B, 0xFF}, {0x5C, 0xE1, 0xE6, 0xFF}, {0xE5, 0x56, 0x6D, 0xFF}, {0x9B, 0x6B, 0xFF, 0xFF}};
constexpr int kGroupOrders = 7;  // groups and sprites cycle through this many orders

PixelImage MakePage() {
    PixelImage page{kPagePixels, kPagePixels, {}};
    page.rgba.resize(static_cast<size_t>(kPagePixels) * kPagePixels * PixelImage::kBytesPerPixel);
    for (int y = 0; y < kPagePixels; ++y) {
        for (int x = 0; x < kPagePixels; ++x) {
            const int tx = x % SpriteField::kTilePixels;
            const int ty = y % SpriteField::kTilePixels;
            // The outline lies inside each tile's own rect, so neighbouring tiles each have a full
            // border.
            const bool edge = tx < kOutlinePixels || ty < kOutlinePixels ||
                              tx >= SpriteField::kTilePixels - kOutlinePixels ||
                              ty >= SpriteField::kTilePixels - kOutlinePixels;
            // Numbered row by row, matching the rects in CreateTiles: the pixel at x =
            // kTilePixels, y = 0 is in tile 1, and the one at x = 0, y = kTilePixels in tile 2.
            const int tile = (y / SpriteField::kTilePixels) * kTilesPerRow + x / SpriteField::kTilePixels;
            const uint8_t* colour = edge ? kOutline : kFills[tile];
            std::copy(
                colour, colour + PixelImage::kBytesPerPixel,
                page.rgba.begin() + (static_cast<size_t>(y) * kPagePixels + x) * PixelImage::kBytesPerPixel);
        }
    }
    return page;
}

}  // namespace

SpriteField::SpriteField(Scene& scene, Renderer& renderer, const SpriteFieldDef& def) : m_renderer(renderer) {
    CreateTiles();
    GameObject& cameraObject = scene.CreateGameObject("Camera");
    Camera* camera = cameraObject.AddComponent<Camera>();
    camera->SetOrthographicSize(def.cameraSize);
    m_camera = camera;
    CreateSprites(scene, def);
}

SpriteField::~SpriteField() {
    m_renderer.DestroyTexture(m_page);
}

void SpriteField::CreateTiles() {
    m_page = m_renderer.CreateTexture(MakePage());
    for (int tile = 0; tile < kTileCount; ++tile) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "tile" + std::to_string(tile);
        sprite->texture = m_page;
        sprite->rect = {(tile % kTilesPerRow) * kTilePixels, (tile / kTilesPerRow) * kTilePixels, kTilePixels,
                        kTilePixels};
        sprite->pageSize = {static_cast<float>(kPagePixels), static_cast<float>(kPagePixels)};
        // Makes an unscaled tile one world unit wide.
        sprite->pixelsPerUnit = static_cast<float>(kTilePixels);
        m_tiles.push_back(std::move(sprite));
    }
}

void SpriteField::CreateSprites(Scene& scene, const SpriteFieldDef& def) {
    // Rounds up so that a partly filled last row counts: 10 sprites in 4 columns give 13 / 4 = 3
    // rows. The column count must not be zero.
    const int rows = (def.spriteCount + def.columns - 1) / def.columns;
    // Centres the grid on zero: 4 columns spaced 2 apart start at -3 and end at 3.
    const Vector2 origin{-(def.columns - 1) * def.spacing.x / 2.0f, -(rows - 1) * def.spacing.y / 2.0f};
    Transform* group = nullptr;
    for (int i = 0; i < def.spriteCount; ++i) {
        // Index 0 opens a group, so the parent is set before the first sprite needs it. With a
        // groupSize of 10, sprite 10 opens Group1.
        if (i % def.groupSize == 0) {
            GameObject& groupObject = scene.CreateGameObject("Group" + std::to_string(i / def.groupSize));
            groupObject.AddComponent<SortingGroup>()->SetSortingOrder((i / def.groupSize) % kGroupOrders);
            group = &groupObject.transform();
        }
        GameObject& object = scene.CreateGameObject("Sprite" + std::to_string(i), group);
        const Vector2 cell{static_cast<float>(i % def.columns), static_cast<float>(i / def.columns)};
        object.transform().SetPosition(
            Vector3(origin.x + cell.x * def.spacing.x, origin.y + cell.y * def.spacing.y));
        object.transform().SetLocalScale({def.spriteScale, def.spriteScale, 1.0f});
        auto* renderer = object.AddComponent<SpriteRenderer>();
        renderer->SetSprite(m_tiles[i % kTileCount]);
        renderer->SetSortingOrder(i % kGroupOrders);
        // The tile count is even, so odd sprites are also the ones with tiles 1 and 3, and those
        // tiles are the flipped ones.
        renderer->SetFlipX(i % 2 == 1);
    }
}

}  // namespace engine
