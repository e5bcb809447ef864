/*
 * Loads the two sprite atlases one after the other in a routine, then answers sprite lookups by
 * atlas type and name. PrefetchPages can start the page decoding before Load gets to it. An atlas
 * that fails leaves its pointer null while Load still runs to its end, so isDone only says that
 * loading is over, and MissingAtlas tells whether it worked.
 */
#include "framework/atlases/AtlasMgr.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/AtlasPages.h"
#include "engine/resources/AssetPrefetch.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceRoot.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

namespace framework {
// Both are defined here because the header only forward-declares SpriteAtlas, and destroying the
// unique_ptr members needs the complete type.
AtlasMgr::AtlasMgr() = default;
AtlasMgr::~AtlasMgr() = default;

// Both path and into are used again after the wait, so what they refer to must outlive the
// routine; Load passes constants and members. On failure into is left as it was.
engine::Routine AtlasMgr::LoadAtlas(std::string_view path, std::unique_ptr<engine::SpriteAtlas>& into) {
    engine::Resources& resources = engine::Resources::For(engine());
    auto request = resources.LoadAsync<engine::TextAsset>(path);
    // Named before co_yield: g++ 12 frees a capturing lambda built inside the expression twice.
    engine::Wait loaded = engine::Wait::Until([request] { return request->isDone(); });
    co_yield std::move(loaded);
    const auto index = request->asset();
    auto* renderSystem = engine().GetService<engine::RenderSystem>();
    if (!index) {
        engine::Log::Error("atlas " + std::string(path) + " not loaded: its index is missing from the resources");
        co_return;
    }
    if (!renderSystem) {
        engine::Log::Error(std::string(path) + ": no renderer to hold the atlas pages");
        co_return;
    }
    const std::string atlasPath(path);
    engine::SpriteAtlasDef def;
    def.name = atlasPath;
    def.indexJson = index->text();
    def.loadPage = engine::AtlasPagesBeside(resources, atlasPath, renderSystem->renderer());
    into = engine::SpriteAtlas::Load(def, renderSystem->renderer());
}

void AtlasMgr::PrefetchPages(const engine::ResourceRoot& root) {
    std::vector<engine::AssetPrefetch::Wanted> pages;
    for (const std::string_view atlas : {kUiAtlasPath, kPropAtlasPath}) {
        for (std::string& page : engine::AtlasPagePaths(root, atlas)) pages.push_back({&engine::Texture::Kind(), std::move(page)});
    }
    // A picture's decoder reads no component types, so the pages need not wait for them.
    engine::AssetPrefetch::Start(root, pages, engine::ComponentRegistry::Shared());
}

engine::Routine AtlasMgr::Load() {
    co_yield LoadAtlas(kUiAtlasPath, m_uiAtlas);
    co_yield LoadAtlas(kPropAtlasPath, m_propAtlas);
    // Set even when an atlas failed, so that whoever waits on it is not held forever.
    m_isDone = true;
}

std::string_view AtlasMgr::MissingAtlas() const {
    // If both failed, only this path is reported.
    if (!m_uiAtlas) return kUiAtlasPath;
    if (!m_propAtlas) return kPropAtlasPath;
    return {};
}

engine::SpritePtr AtlasMgr::GetSprite(std::string_view name, AtlasType type) const {
    const engine::SpriteAtlas* atlas = nullptr;
    switch (type) {
        case AtlasType::UI: atlas = m_uiAtlas.get(); break;
        case AtlasType::道具: atlas = m_propAtlas.get(); break;
        // The type comes from stored numbers, so a value outside the enum, such as 2, can arrive
        // here.
        default:
            engine::Log::Error(std::string(name) + "图片没有在图集里面找到");
            return nullptr;
    }
    // The atlas keeps each sprite under its exact name, so no renaming is needed.
    return atlas ? atlas->Find(name) : nullptr;
}

}  // namespace framework
