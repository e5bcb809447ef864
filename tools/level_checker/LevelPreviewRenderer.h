#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/tilemap/TiledMap.h"

struct SDL_Surface;

namespace level_checker {

struct LevelPreviewDef {
    std::filesystem::path spriteFolder;
    int cellPixels = 48;
    // Hides what the game erases (the room marker and path layers) and the editor overlays.
    bool gameView = false;
};

// Draws a finite map into a PNG from its tile SVGs, for people to look at; the game draws
// levels with its own renderer.
class LevelPreviewRenderer final {
public:
    explicit LevelPreviewRenderer(LevelPreviewDef def);
    ~LevelPreviewRenderer();
    LevelPreviewRenderer(const LevelPreviewRenderer&) = delete;
    LevelPreviewRenderer& operator=(const LevelPreviewRenderer&) = delete;

    // False, with the reason in `error`, when the picture could not be written.
    bool Render(const engine::TiledMap& map, const std::filesystem::path& pngPath, std::string& error);
    // Image stems that had no SVG in the sprite folder.
    const std::set<std::string>& MissingSprites() const { return m_missing; }

private:
    void DrawTileMap(const engine::TileMap& tiles, int mapHeight, SDL_Surface* target);
    void DrawOverlays(const engine::TiledMap& map, SDL_Surface* target) const;
    SDL_Surface* Sprite(const std::string& stem);

    LevelPreviewDef m_def;
    std::map<std::string, SDL_Surface*> m_sprites;
    std::set<std::string> m_missing;
};

}  // namespace level_checker
