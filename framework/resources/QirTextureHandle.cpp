/*
 * Finds a texture by bare file name among the component's listed references and loads it through
 * QirResMgr under its full path, which shares that manager's cache.
 */
#include "framework/resources/QirTextureHandle.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourcePath.h"
#include "framework/resources/QirResMgr.h"

namespace framework {

std::shared_ptr<engine::Texture> QirTextureHandle::GetTexture(std::string_view textureName) const {
    for (const auto& texture : m_textures) {
        if (engine::ResourcePath::FileName(texture.path) != textureName) continue;
        QirResMgr* loader = QirResMgr::Instance();
        // The first match ends the search, even when the load gives null.
        return loader ? loader->Load<engine::Texture>(texture.path) : nullptr;
    }
    return nullptr;
}

void QirTextureHandle::Register(engine::ComponentRegistry& registry) {
    registry.Register<QirTextureHandle>("QirTextureHandle").Field("textures", &QirTextureHandle::m_textures);
}

}  // namespace framework
