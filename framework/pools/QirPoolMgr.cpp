/*
 * Turns a template path into a hashed id and hands pool objects out of the pool stored under it.
 * Preloading and taking out look the id up first and load the template only when no pool is found.
 * Putting back needs no path, as the pool set works from the object alone.
 */
#include "framework/pools/QirPoolMgr.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/resources/Template.h"
#include "framework/core/Debuger.h"

namespace framework {

void QirPoolMgr::PreInitPool(std::string_view templatePath) {
    const PoolId poolId = GeneratePoolId(templatePath);
    if (!GetPool(poolId)) CreateNewPool(poolId, templatePath, true);
}

QirPoolObj* QirPoolMgr::TakeOut(std::string_view templatePath) {
    const PoolId poolId = GeneratePoolId(templatePath);
    Pool* pool = GetPool(poolId);
    if (!pool) pool = CreateNewPool(poolId, templatePath, false);
    return pool ? m_PoolsDic.TakeOut(poolId, *pool) : nullptr;
}

bool QirPoolMgr::PutBack(QirPoolObj* obj) {
    return m_PoolsDic.PutBack(obj);
}

QirPoolMgr::Pool* QirPoolMgr::GetPool(PoolId poolId) const {
    return m_PoolsDic.Find(poolId);
}

// The caller must pass the id generated from this same path; the two are not checked against each
// other. A failure stores nothing, so the next request for the path loads the template again.
QirPoolMgr::Pool* QirPoolMgr::CreateNewPool(PoolId poolId, std::string_view templatePath, bool preInit) {
    const PoolTemplate source(LoadTemplate(templatePath));
    if (!source) {
        Debuger::Log("PoolManager : CreateNewPool() : prefab is null! prefabPath = " +
                     std::string(templatePath));
        return nullptr;
    }
    const std::optional<PoolInfo> info = source.ReadPoolInfo();
    if (!info) {
        Debuger::Log("PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = " +
                     std::string(templatePath));
        return nullptr;
    }
    return &m_PoolsDic.Add(poolId, source, *info, gameObject(), preInit);
}

PoolId QirPoolMgr::GeneratePoolId(std::string_view templatePath) {
    if (templatePath.empty())
        throw std::invalid_argument("PoolManager : GeneratePoolId() : prefabPath == null!");
    // The path is hashed as written, so two spellings of one path get two pools. The value is good
    // for this run only, as std::hash promises no more.
    return std::hash<std::string_view>{}(templatePath);
}

std::shared_ptr<engine::Template> QirPoolMgr::LoadTemplate(std::string_view templatePath) {
    return PoolTemplate::Load(templatePath);
}

}  // namespace framework
