#pragma once

#include <memory>
#include <string_view>

#include "framework/core/SceneSingleton.h"
#include "framework/pools/PoolContext.h"
#include "framework/pools/PoolObjPools.h"

namespace engine {
class Template;
}

namespace framework {

// Pools of pool objects keyed by template path, their holders under the manager's own
// object. Each pool takes its counts from the template's QirPoolObj component.
class QirPoolMgr final : public SceneSingleton<QirPoolMgr> {
public:
    using Pool = PoolObjPools::Pool;

    // Creates the path's pool filled with its pre-created count, unless it has one.
    // Throws as GeneratePoolId does.
    void PreInitPool(std::string_view templatePath);
    // Null when the template cannot be pooled or its pool is full. Throws as GeneratePoolId does.
    QirPoolObj* TakeOut(std::string_view templatePath);
    bool PutBack(QirPoolObj* obj);
    Pool* GetPool(PoolId poolId) const;
    // Null, with a log line, for a missing template or one without a QirPoolObj component;
    // an id that has a pool keeps it.
    Pool* CreateNewPool(PoolId poolId, std::string_view templatePath, bool preInit);
    // A path names no pool when it is empty: that is a broken set-up, so it throws
    // std::invalid_argument("PoolManager : GeneratePoolId() : prefabPath == null!").
    static PoolId GeneratePoolId(std::string_view templatePath);
    // Through QirResMgr; null when missing.
    std::shared_ptr<engine::Template> LoadTemplate(std::string_view templatePath);
    // Destroys every item and forgets the pools; their holders stay.
    void Clear() { m_PoolsDic.Clear(); }

private:
    PoolObjPools m_PoolsDic;
};

}  // namespace framework
