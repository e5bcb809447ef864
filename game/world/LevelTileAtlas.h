#pragma once

#include <memory>
#include <string_view>

#include "engine/core/EngineService.h"
#include "engine/render/Sprite.h"

namespace engine {
class Engine;
class SpriteAtlas;
}  // namespace engine

namespace hushvale {

// The tile pictures of the level, "Atlas/LevelTiles", loaded once per run on first use.
// Without a renderer (or without the atlas) every tile answers none, with one error line.
class LevelTileAtlas final : public engine::EngineService {
public:
    static constexpr std::string_view kAtlasPath = "Atlas/LevelTiles";

    static LevelTileAtlas& Of(engine::Engine& engine);

    explicit LevelTileAtlas(engine::Engine& engine);
    ~LevelTileAtlas() override;
    LevelTileAtlas(const LevelTileAtlas&) = delete;
    LevelTileAtlas& operator=(const LevelTileAtlas&) = delete;

    engine::SpritePtr Find(std::string_view tileName) const;

private:
    // Its pages live in the run's renderer, which outlives the engine.
    std::unique_ptr<engine::SpriteAtlas> m_atlas;
};

}  // namespace hushvale
