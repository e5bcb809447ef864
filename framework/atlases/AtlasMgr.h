#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "framework/atlases/AtlasType.h"
#include "framework/core/SceneSingleton.h"

namespace engine {
class ResourceRoot;
class SpriteAtlas;
}

namespace framework {

// The interface and prop atlases, loaded once at boot; sprites are handed out by
// their exact name, which is also a prop's key.
class AtlasMgr final : public SceneSingleton<AtlasMgr> {
public:
    static constexpr std::string_view kUiAtlasPath = "Atlas/MainUI";
    static constexpr std::string_view kPropAtlasPath = "Atlas/道具";

    AtlasMgr();
    ~AtlasMgr() override;

    // Starts decoding both atlases' pages on threads, for Load to take; for a run that will
    // draw them, as early as it can.
    static void PrefetchPages(const engine::ResourceRoot& root);
    // Boot waits for it. Needs the engine's RenderSystem for the page textures.
    engine::Routine Load();
    bool isDone() const { return m_isDone; }
    // None for an unknown name (nothing logged); an unknown type is logged.
    engine::SpritePtr GetSprite(std::string_view name, AtlasType type) const;

    const engine::SpriteAtlas* uiAtlas() const { return m_uiAtlas.get(); }
    const engine::SpriteAtlas* propAtlas() const { return m_propAtlas.get(); }
    // The resource path of the first atlas that did not load, empty when both did.
    // Rooms and menus cannot be drawn without either: boot stops on it.
    std::string_view MissingAtlas() const;

private:
    engine::Routine LoadAtlas(std::string_view path, std::unique_ptr<engine::SpriteAtlas>& into);

    std::unique_ptr<engine::SpriteAtlas> m_uiAtlas;
    std::unique_ptr<engine::SpriteAtlas> m_propAtlas;
    bool m_isDone = false;
};

}  // namespace framework
