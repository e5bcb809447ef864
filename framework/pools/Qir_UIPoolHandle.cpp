/*
 * Serves pool objects from pools that belong to one owner, each found by its template's identity
 * instead of a path. The path overloads load the template and pass it on, so both forms reach the
 * same pool if the loaded template has the same identity. The constructor makes the object that
 * new pools are placed under, and without it no further pool can be created.
 */
#include "framework/pools/Qir_UIPoolHandle.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Template.h"
#include "framework/core/Debuger.h"

namespace framework {

Qir_UIPoolHandle::Qir_UIPoolHandle(engine::Transform& poolHolder)
    : m_PoolsHolder(
          &poolHolder.gameObject().scene().CreateGameObject(std::string(kHolderName), &poolHolder)) {}

void Qir_UIPoolHandle::PreInitPool(std::string_view templatePath) {
    PreInitPool(LoadTemplate(templatePath));
}

void Qir_UIPoolHandle::PreInitPool(const PoolTemplate& source) {
    const PoolId poolId = GeneratePoolId(source);
    if (!GetPool(poolId)) CreateNewPool(poolId, source, true);
}

QirPoolObj* Qir_UIPoolHandle::TakeOut(std::string_view templatePath) {
    // The template is loaded on every call, even when its pool exists, because the id can only be
    // had from the template.
    return TakeOut(LoadTemplate(templatePath));
}

QirPoolObj* Qir_UIPoolHandle::TakeOut(const PoolTemplate& source) {
    const PoolId poolId = GeneratePoolId(source);
    Pool* pool = GetPool(poolId);
    if (!pool) pool = CreateNewPool(poolId, source, false);
    return pool ? m_PoolsDic.TakeOut(poolId, *pool) : nullptr;
}

bool Qir_UIPoolHandle::PutBack(QirPoolObj* obj) {
    return m_PoolsDic.PutBack(obj);
}

Qir_UIPoolHandle::Pool* Qir_UIPoolHandle::CreateNewPool(PoolId poolId, const PoolTemplate& source,
                                                        bool preInit) {
    // PreInitPool and TakeOut generate the id first, which throws for a null template, so this
    // check serves direct callers.
    if (!source) {
        Debuger::Log("UIPoolSet : CreateNewPool() : prefab is null!");
        return nullptr;
    }
    const std::optional<PoolInfo> info = source.ReadPoolInfo();
    if (!info) {
        Debuger::Log("UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = " + source.name());
        return nullptr;
    }
    // The handle reads null once the object is destroyed, for instance together with its owner.
    engine::GameObject* holder = m_PoolsHolder.Get();
    return holder ? &m_PoolsDic.Add(poolId, source, *info, *holder, preInit) : nullptr;
}

PoolId Qir_UIPoolHandle::GeneratePoolId(const PoolTemplate& source) {
    if (!source) throw std::invalid_argument("UIPoolSet : GeneratePoolId() : obj == null!");
    return source.identity();
}

std::shared_ptr<engine::Template> Qir_UIPoolHandle::LoadTemplate(std::string_view templatePath) {
    return PoolTemplate::Load(templatePath);
}

}  // namespace framework
