#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "framework/pools/PoolContext.h"
#include "framework/pools/PoolObjPools.h"
#include "framework/pools/PoolTemplate.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace framework {

// Pools of pool objects owned by one window or component, keyed by template, their
// holders under "[UIPoolSet]" beneath the owner. Items still in use when the handle goes
// lose their way back.
class Qir_UIPoolHandle final {
public:
    using Pool = PoolObjPools::Pool;
    static constexpr std::string_view kHolderName = "[UIPoolSet]";

    explicit Qir_UIPoolHandle(engine::Transform& poolHolder);
    Qir_UIPoolHandle(const Qir_UIPoolHandle&) = delete;
    Qir_UIPoolHandle& operator=(const Qir_UIPoolHandle&) = delete;

    // Creates the template's pool filled with its pre-created count, unless it has one. A
    // null template, or a path that loads none, throws as GeneratePoolId does.
    void PreInitPool(std::string_view templatePath);
    void PreInitPool(const PoolTemplate& source);
    // Null when the template cannot be pooled or its pool is full. A null template, or a
    // path that loads none, throws as GeneratePoolId does.
    QirPoolObj* TakeOut(std::string_view templatePath);
    QirPoolObj* TakeOut(const PoolTemplate& source);
    bool PutBack(QirPoolObj* obj);
    // Every item in use of every pool goes back.
    void PutBackAll() { m_PoolsDic.PutBackAll(); }
    Pool* GetPool(PoolId poolId) const { return m_PoolsDic.Find(poolId); }
    // Null, with a log line, for a null template or one without a QirPoolObj component;
    // null once "[UIPoolSet]" is gone; an id that has a pool keeps it.
    Pool* CreateNewPool(PoolId poolId, const PoolTemplate& source, bool preInit);
    // A null template names no pool: that is a broken set-up, so it throws
    // std::invalid_argument("UIPoolSet : GeneratePoolId() : obj == null!").
    static PoolId GeneratePoolId(const PoolTemplate& source);
    // Through QirResMgr; null when missing.
    std::shared_ptr<engine::Template> LoadTemplate(std::string_view templatePath);
    // Destroys every item and forgets the pools; their holders stay.
    void Clear() { m_PoolsDic.Clear(); }

    engine::GameObject* poolsHolder() const { return m_PoolsHolder.Get(); }

private:
    engine::Handle<engine::GameObject> m_PoolsHolder;
    PoolObjPools m_PoolsDic;
};

}  // namespace framework
