#include "engine/render/DrawableIndex.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void DrawableIndex::Refresh(const Scene& scene) {
    if (m_gathered && scene.hierarchyRevision() == m_revision)
        return;
    m_gathered = true;
    m_revision = scene.hierarchyRevision();
    m_entries.clear();
    m_cameras.clear();
    for (const GameObject* root : scene.roots()) Gather(root->transform());
}

const Camera* DrawableIndex::MainCamera() const {
    for (const Camera* camera : m_cameras) {
        if (camera->isActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

void DrawableIndex::Gather(const Transform& transform) {
    const GameObject& object = transform.gameObject();
    const SortingGroup* group = object.GetComponent<SortingGroup>();
    const size_t start = m_entries.size();
    m_entries.push_back({Kind::Object, &object, group});
    for (const auto& owned : object.components()) {
        const Component* component = owned.get();
        if (dynamic_cast<const SpriteRenderer*>(component)) {
            m_entries.push_back({Kind::Sprite, nullptr, nullptr, component});
        } else if (dynamic_cast<const TextRenderer*>(component)) {
            m_entries.push_back({Kind::Text, nullptr, nullptr, component});
        } else if (const auto* camera = dynamic_cast<const Camera*>(component)) {
            m_entries.push_back({Kind::Camera, nullptr, nullptr, component});
            m_cameras.push_back(camera);
        }
    }
    for (const Transform* child : transform.children()) Gather(*child);
    if (m_entries.size() == start + 1) {
        m_entries.pop_back();  // nothing below draws
        return;
    }
    if (group)
        m_entries.push_back({Kind::GroupEnd, nullptr, group});
    m_entries[start].end = static_cast<uint32_t>(m_entries.size());
}

}  // namespace engine
