/*
 * Answers sprite requests with a reference made of the two names, not with a loaded picture. The
 * JSON index of an atlas is loaded through QirResMgr when it is first asked for, its sprite names
 * are gathered into a set, and both stay in a map for later requests. An entry is loaded again
 * once its index asset has been destroyed, and engine shutdown empties the whole map.
 */
#include "framework/resources/SpTools.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/resources/JsonAsset.h"
#include "framework/resources/QirResMgr.h"

namespace framework {
namespace {

constexpr std::string_view kAtlasFolder = "UI/Atlas/";

struct LoadedAtlas {
    std::shared_ptr<engine::JsonAsset> index;
    std::set<std::string, std::less<>> sprites;
};

using AtlasMap = std::map<std::string, LoadedAtlas, std::less<>>;

// m_AtlasDic. The atlases belong to one run: a later engine loads them afresh.
AtlasMap& Atlases() {
    static AtlasMap atlases;
    // A static initializer runs once, so there is one shutdown subscription however often
    // Atlases() is called.
    static const bool watching = [] {
        engine::Engine::OnShutdown().Subscribe([] { atlases.clear(); }).Release();
        return true;
    }();
    (void)watching;
    return atlases;
}

std::set<std::string, std::less<>> SpriteNames(const nlohmann::json& index) {
    std::set<std::string, std::less<>> names;
    // The order of the tests matters: on a const json, operator[] must not be given a key that is
    // absent, so contains() comes first. An index of another shape yields an empty set, not an
    // exception.
    if (!index.is_object() || !index.contains("sprites") || !index["sprites"].is_array()) return names;
    // Entries without a string name are skipped and duplicates merge: names "a", 5 and "a" leave
    // just "a".
    for (const nlohmann::json& sprite : index["sprites"]) {
        if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string()) {
            names.insert(sprite["name"].get<std::string>());
        }
    }
    return names;
}

// The pointer leads into the map. Adding other atlases does not move it, but it ends when this
// entry is erased or the map is cleared, so use it at once and do not store it.
const LoadedAtlas* FindAtlas(std::string_view atlasName) {
    AtlasMap& atlases = Atlases();
    auto known = atlases.find(atlasName);
    if (known != atlases.end() && !known->second.index->IsDestroyed()) return &known->second;
    if (known != atlases.end()) atlases.erase(known);
    QirResMgr* loader = QirResMgr::Instance();
    auto index = loader ? loader->Load<engine::JsonAsset>(std::string(kAtlasFolder) + std::string(atlasName))
                        : nullptr;
    // A failed load is not remembered, so the next request for the same atlas tries again.
    if (!index) return nullptr;
    LoadedAtlas loaded{index, SpriteNames(index->document())};
    return &atlases.insert_or_assign(std::string(atlasName), std::move(loaded)).first->second;
}

}  // namespace

std::optional<engine::SpriteRef> SpTools::GetSprite(std::string_view spriteName, std::string_view atlasName) {
    if (spriteName.empty() || atlasName.empty()) return std::nullopt;
    const LoadedAtlas* atlas = FindAtlas(atlasName);
    if (!atlas || !atlas->sprites.contains(spriteName)) return std::nullopt;
    return engine::SpriteRef{std::string(atlasName), std::string(spriteName)};
}

}  // namespace framework
