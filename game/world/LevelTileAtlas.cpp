/*
 * Serves tile sprites by name from one atlas, which is loaded while the service is constructed. A
 * failed load leaves the pointer null, and Find then answers null for every name.
 */
#include "game/world/LevelTileAtlas.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/AtlasPages.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace hushvale {
namespace {

// Returns null when the renderer or the index is missing. The renderer is checked first, so a run
// without one does not load the index.
std::unique_ptr<engine::SpriteAtlas> LoadAtlas(engine::Engine& engine) {
    auto* renderSystem = engine.GetService<engine::RenderSystem>();
    if (!renderSystem) {
        engine::Log::Error(std::string(LevelTileAtlas::kAtlasPath) + ": no renderer; the level is not drawn");
        return nullptr;
    }
    engine::Resources& resources = engine::Resources::For(engine);
    const auto index = resources.Load<engine::TextAsset>(LevelTileAtlas::kAtlasPath);
    if (!index) {
        engine::Log::Error(std::string(LevelTileAtlas::kAtlasPath) +
                           ": the atlas is missing; the level is not drawn");
        return nullptr;
    }
    engine::SpriteAtlasDef def;
    def.name = std::string(LevelTileAtlas::kAtlasPath);
    def.indexJson = index->text();
    def.loadPage = engine::AtlasPagesBeside(resources, LevelTileAtlas::kAtlasPath, renderSystem->renderer());
    return engine::SpriteAtlas::Load(def, renderSystem->renderer());
}

}  // namespace

// Every use goes through AddService, so loading once per run depends on it handing back the
// service that already exists.
LevelTileAtlas& LevelTileAtlas::Of(engine::Engine& engine) {
    return engine.AddService<LevelTileAtlas>(engine);
}

LevelTileAtlas::LevelTileAtlas(engine::Engine& engine) : m_atlas(LoadAtlas(engine)) {}

// Defined here because the header only forward-declares SpriteAtlas, and unique_ptr needs the
// complete type to delete it.
LevelTileAtlas::~LevelTileAtlas() = default;

engine::SpritePtr LevelTileAtlas::Find(std::string_view tileName) const {
    return m_atlas ? m_atlas->Find(tileName) : nullptr;
}

}  // namespace hushvale
