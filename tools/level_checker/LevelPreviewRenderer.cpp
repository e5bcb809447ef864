/*
 * Paints a map onto one in-memory SDL surface and saves it as a PNG. Top-level tile layers go
 * first, then the tile layers of the groups, then the outlines and point boxes, so later drawing
 * covers earlier. World y grows upwards and picture y downwards, so each drawing step flips y.
 * Sprites are loaded at cell size on first use and kept until the renderer is destroyed, which
 * lets several renders share them.
 */
#include "tools/level_checker/LevelPreviewRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace level_checker {
namespace {

struct OverlayColor {
    Uint8 r, g, b;
};

constexpr OverlayColor kBornColor{0x6B, 0xD6, 0x8A};
constexpr OverlayColor kSpawnColor{0x9B, 0x6B, 0xFF};
constexpr OverlayColor kGraveColor{0xF2, 0xD1, 0x6B};
constexpr OverlayColor kRoomInnerColor{0xC9, 0xB6, 0xFF};
constexpr OverlayColor kMissingColor{0xFF, 0x00, 0xFF};
constexpr int kOutlinePixels = 2;

Uint32 Map(const SDL_Surface* surface, OverlayColor color) {
    return SDL_MapRGB(surface->format, color.r, color.g, color.b);
}

// The box is twice `half` on each side; a `half` of 8 gives 16 by 16 pixels.
void FillBox(SDL_Surface* target, int centreX, int centreY, int half, OverlayColor color) {
    SDL_Rect box{centreX - half, centreY - half, half * 2, half * 2};
    SDL_FillRect(target, &box, Map(target, color));
}

// The four strips lie inside the rectangle, so an outline does not spill into the neighbouring
// cells. They overlap at the corners, which does no harm with a solid colour.
void OutlineRect(SDL_Surface* target, SDL_Rect rect, OverlayColor color) {
    const Uint32 pixel = Map(target, color);
    const SDL_Rect edges[] = {
        {rect.x, rect.y, rect.w, kOutlinePixels},
        {rect.x, rect.y + rect.h - kOutlinePixels, rect.w, kOutlinePixels},
        {rect.x, rect.y, kOutlinePixels, rect.h},
        {rect.x + rect.w - kOutlinePixels, rect.y, kOutlinePixels, rect.h},
    };
    for (const SDL_Rect& edge : edges) {
        SDL_FillRect(target, &edge, pixel);
    }
}

}  // namespace

LevelPreviewRenderer::LevelPreviewRenderer(LevelPreviewDef def) : m_def(std::move(def)) {}

// The cache owns its surfaces, and copying is deleted so that none is freed twice. Entries for
// missing sprites are null, which SDL_FreeSurface ignores.
LevelPreviewRenderer::~LevelPreviewRenderer() {
    for (const auto& [stem, surface] : m_sprites) {
        SDL_FreeSurface(surface);
    }
}

bool LevelPreviewRenderer::Render(const engine::TiledMap& map, const std::filesystem::path& pngPath,
                                  std::string& error) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(
        0, map.width * m_def.cellPixels, map.height * m_def.cellPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // SDL_MapRGB gives full alpha in a format that has alpha, so cells without a tile show an
    // opaque background.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0x12, 0x14, 0x2A));
    for (const engine::TileMap& tiles : map.root.tileMaps) {
        DrawTileMap(tiles, map.height, target);
    }
    if (!m_def.gameView) {
        for (const engine::MapGroup& group : map.root.groups) {
            for (const engine::TileMap& tiles : group.tileMaps) {
                DrawTileMap(tiles, map.height, target);
            }
        }
        DrawOverlays(map, target);
    }
    const bool saved = IMG_SavePNG(target, pngPath.string().c_str()) == 0;
    if (!saved) {
        // The message is fetched before the surface is freed, while it still belongs to the failed
        // save. Both outcomes then pass through the same free.
        error = IMG_GetError();
    }
    SDL_FreeSurface(target);
    return saved;
}

void LevelPreviewRenderer::DrawTileMap(const engine::TileMap& tiles, int mapHeight, SDL_Surface* target) {
    const int cell = m_def.cellPixels;
    for (const engine::TileCell position : tiles.OccupiedCells()) {
        // A cell is placed by its top edge, hence the -1. In a map 10 high with 48-pixel cells, y
        // 0 lands at (10 - 1 - 0) * 48 = 432, the bottom row of a 480-pixel picture, and y 9 lands
        // at 0.
        SDL_Rect where{position.x * cell, (mapHeight - 1 - position.y) * cell, cell, cell};
        SDL_Surface* sprite = Sprite(tiles.GetTile(position)->imageStem);
        if (sprite == nullptr) {
            // A loud fill marks the place of a missing image, where leaving the cell blank would
            // look like an empty one.
            SDL_FillRect(target, &where, Map(target, kMissingColor));
            continue;
        }
        SDL_BlitSurface(sprite, nullptr, target, &where);
    }
}

void LevelPreviewRenderer::DrawOverlays(const engine::TiledMap& map, SDL_Surface* target) const {
    const int cell = m_def.cellPixels;
    const auto toPixels = [&](engine::Vector2 world) {
        // A point has no height of its own, so there is no -1 here. In the same map, world y 0.5
        // gives (10 - 0.5) * 48 = 456, the middle of the bottom row.
        return SDL_Point{static_cast<int>(world.x * cell), static_cast<int>((map.height - world.y) * cell)};
    };
    for (const engine::MapGroup& group : map.root.groups) {
        for (const engine::ObjectLayer& layer : group.objectLayers) {
            for (const engine::MapObject& object : layer.objects) {
                // An object's position is its lower left corner, while SDL wants the upper left,
                // so the height is added before the flip. With y 2 and height 3 in a map 10 high,
                // the top is (10 - 5) * 48 = 240 and the outline runs 144 pixels down to 384.
                const SDL_Point corner = toPixels({object.position.x, object.position.y + object.size.y});
                OutlineRect(target,
                            {corner.x, corner.y, static_cast<int>(object.size.x * cell),
                             static_cast<int>(object.size.y * cell)},
                            kRoomInnerColor);
            }
        }
    }
    const std::pair<const char*, OverlayColor> pointLayers[] = {
        {"bornPos", kBornColor}, {"ghostPosList", kSpawnColor}, {"ghostPropPosList", kGraveColor}};
    for (const auto& [layerName, color] : pointLayers) {
        // A layer the map lacks is passed over, so a level that is still incomplete can be
        // previewed.
        if (const engine::ObjectLayer* layer = map.root.FindObjectLayer(layerName)) {
            for (const engine::MapObject& object : layer->objects) {
                const SDL_Point centre = toPixels(object.position);
                FillBox(target, centre.x, centre.y, cell / 6, color);
            }
        }
    }
}

// Returns a surface the cache keeps; callers must not free it. Null means the sprite could not be
// opened or read.
SDL_Surface* LevelPreviewRenderer::Sprite(const std::string& stem) {
    if (const auto cached = m_sprites.find(stem); cached != m_sprites.end()) {
        return cached->second;
    }
    const std::filesystem::path file = m_def.spriteFolder / (stem + ".svg");
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    SDL_Surface* sprite =
        stream == nullptr ? nullptr : IMG_LoadSizedSVG_RW(stream, m_def.cellPixels, m_def.cellPixels);
    if (stream != nullptr) {
        // The SVG loader leaves the stream open, so it is closed here whether or not the load
        // worked.
        SDL_RWclose(stream);
    }
    if (sprite == nullptr) {
        m_missing.insert(stem);
    }
    // Failures are stored as well, so a missing sprite used by many tiles is looked up on disk
    // once.
    m_sprites.emplace(stem, sprite);
    return sprite;
}

}  // namespace level_checker
