#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/AssetRef.h"
#include "engine/resources/Texture.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {

// Hands out the textures a template lists for it, by name.
class QirTextureHandle final : public engine::Component {
public:
    // The first listed texture with that name (its file name without extension), or null.
    std::shared_ptr<engine::Texture> GetTexture(std::string_view textureName) const;

    std::vector<engine::AssetRef<engine::Texture>>& textures() { return m_textures; }
    // Serialized as "textures", a list of resource paths.
    static void Register(engine::ComponentRegistry& registry);

private:
    std::vector<engine::AssetRef<engine::Texture>> m_textures;
};

}  // namespace framework
