/*
 * Gives pools one way to copy either a loaded template or a live object. Each query tries the
 * shared template first, then the handle to the live object, which is tested on every call because
 * that object can be destroyed at any time. With neither left, the answers are empty, zero, unit
 * scale or null.
 */
#include "framework/pools/PoolTemplate.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentType.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/pools/QirPoolObj.h"
#include "framework/resources/QirResMgr.h"

namespace framework {
namespace {

PoolInfo InfoOf(const QirPoolObj& item) {
    return {item.PreInitCountInPool(), item.IncreaseCountInPool(), item.MaxCountInPool()};
}

// The template's component is built with its fields but attached to nothing, so no hook runs.
std::optional<PoolInfo> ReadTemplateComponents(const engine::Template& source) {
    // Only the root's own components are looked at, and the first one that is a QirPoolObj, or
    // derives from it, decides the counts.
    for (const engine::TemplateComponent& component : source.root().components) {
        std::unique_ptr<engine::Component> probe = component.type->Create();
        const auto* item = dynamic_cast<const QirPoolObj*>(probe.get());
        if (!item) continue;
        // The serialized values have to be in the probe before InfoOf asks for its counts, or the
        // template's settings would be missed.
        for (const engine::TemplateFieldValue& value : component.values)
            value.field->SetValues(*probe, value.values);
        return InfoOf(*item);
    }
    return std::nullopt;
}

// Live copies take the component classes the engine's templates know.
const engine::ComponentRegistry* RegistryOf(engine::Scene& scene) {
    // Without a Resources service the registry is null, and the clone is made with that null.
    const auto* resources = scene.engine().GetService<engine::Resources>();
    return resources ? &resources->registry() : nullptr;
}

}  // namespace

PoolTemplate::PoolTemplate(std::shared_ptr<engine::Template> source) : m_template(std::move(source)) {}

PoolTemplate::PoolTemplate(const engine::GameObject* original) : m_original(original) {}

std::shared_ptr<engine::Template> PoolTemplate::Load(std::string_view path) {
    QirResMgr* loader = QirResMgr::Instance();
    return loader ? loader->Load<engine::Template>(path) : nullptr;
}

bool PoolTemplate::IsNull() const {
    return !m_template && !m_original;
}

std::string PoolTemplate::name() const {
    if (m_template) return m_template->root().name;
    return m_original ? m_original->name() : std::string();
}

engine::Vector3 PoolTemplate::localScale() const {
    if (m_template) return m_template->root().scale;
    // Unit scale for a null template leaves sizes unchanged where the result is used as a factor.
    return m_original ? m_original->transform().localScale() : engine::Vector3::One();
}

std::uint64_t PoolTemplate::identity() const {
    // The address can serve as identity because the shared pointer keeps the template alive, so no
    // other template can take that address meanwhile.
    if (m_template) return reinterpret_cast<std::uintptr_t>(m_template.get());
    return m_original ? m_original.Id().Packed() : 0;
}

std::optional<PoolInfo> PoolTemplate::ReadPoolInfo() const {
    if (m_template) return ReadTemplateComponents(*m_template);
    const auto* item = m_original ? m_original->GetComponent<QirPoolObj>() : nullptr;
    return item ? std::optional<PoolInfo>(InfoOf(*item)) : std::nullopt;
}

engine::GameObject* PoolTemplate::Instantiate(engine::Scene& scene, engine::Transform* parent) const {
    if (m_template) return engine::Instantiator::Instantiate(*m_template, scene, {parent, nullptr});
    if (!m_original) return nullptr;
    return engine::Instantiator::Clone(*m_original, {parent, RegistryOf(m_original->scene())});
}

}  // namespace framework
