#pragma once

#include <map>
#include <memory>

#include "framework/pools/PoolContext.h"
#include "framework/pools/PoolInfo.h"
#include "framework/pools/PoolTemplate.h"
#include "framework/pools/QirPoolObj.h"
#include "framework/pools/poolcore/QirObjPool.h"

namespace engine {
class GameObject;
}

namespace framework {

// The pools of pool objects behind QirPoolMgr and Qir_UIPoolHandle, keyed by pool id. An
// item taken out carries its pool id and a put-back into these pools; when they go, the
// items still in use lose that put-back, so a late call finds nothing to return to.
class PoolObjPools final {
public:
    using Pool = poolcore::QirObjPool<QirPoolObj>;

    PoolObjPools() = default;
    ~PoolObjPools();
    PoolObjPools(const PoolObjPools&) = delete;
    PoolObjPools& operator=(const PoolObjPools&) = delete;

    Pool* Find(PoolId poolId) const;
    // A pool with its holder "pool_<name>" under `holder`, filled with info.preInitCount
    // items when preInit; an id that has a pool keeps it.
    Pool& Add(PoolId poolId, const PoolTemplate& source, const PoolInfo& info, engine::GameObject& holder,
              bool preInit);
    // Null when the pool gives none; otherwise the item knows its pool and way back.
    QirPoolObj* TakeOut(PoolId poolId, Pool& pool);
    // False for null, for an item never taken out, or when its pool is gone or refuses it.
    bool PutBack(QirPoolObj* obj);
    void PutBackAll();
    // Destroys every item and forgets the pools.
    void Clear();

private:
    void ForgetInUseItems();

    std::map<PoolId, std::unique_ptr<Pool>> m_PoolsDic;
};

}  // namespace framework
