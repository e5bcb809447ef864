/*
 * Turns the atlas and sprite names of a template into a picture held by AtlasMgr. Install hands
 * Resolve to EngineComponentTypes, which calls it whenever a sprite field is set. Resolve then
 * maps the atlas name to an AtlasType, checks that the atlases are loaded and asks for the sprite.
 */
#include "framework/templates/AtlasSpriteResolver.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/templates/EngineComponentTypes.h"

namespace framework {
namespace {

std::optional<AtlasType> AtlasNamed(std::string_view name) {
    if (name == AtlasSpriteResolver::kUiAtlasName) return AtlasType::UI;
    if (name == AtlasSpriteResolver::kPropAtlasName) return AtlasType::道具;
    return std::nullopt;
}

std::string Describe(const engine::SpriteRef& sprite) {
    return "'" + sprite.atlas + "/" + sprite.sprite + "'";
}

}  // namespace

void AtlasSpriteResolver::Install() {
    EngineComponentTypes::SetSpriteResolver(&Resolve);
}

engine::SpritePtr AtlasSpriteResolver::Resolve(const engine::SpriteRef& sprite) {
    const std::optional<AtlasType> atlas = AtlasNamed(sprite.atlas);
    // The name is tested before the loading state, so a misspelt atlas is reported as such even
    // while nothing is loaded.
    if (!atlas) {
        engine::Log::Error("template sprite " + Describe(sprite) + ": no such atlas (MainUI or 道具)");
        return nullptr;
    }
    const AtlasMgr* atlases = AtlasMgr::InstanceNotAutoCreate();
    // A missing manager and one still loading are treated alike. The failure is not stored, so the
    // same reference can resolve in a later call.
    if (!atlases || !atlases->isDone()) {
        engine::Log::Error("template sprite " + Describe(sprite) + ": the atlases are not loaded yet");
        return nullptr;
    }
    engine::SpritePtr found = atlases->GetSprite(sprite.sprite, *atlas);
    if (!found) engine::Log::Error("template sprite " + Describe(sprite) + ": not in the atlas");
    return found;
}

}  // namespace framework
