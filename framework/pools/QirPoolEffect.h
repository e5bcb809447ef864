#pragma once

#include <optional>

#include "framework/pools/PoolContext.h"
#include "framework/pools/PoolInfo.h"
#include "framework/pools/QirEffect.h"
#include "framework/pools/QirPoolObj.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {

// An effect that goes back to the pool it was taken from when it stops. Stopped by being
// disabled, it goes back at the start of the next frame, and only if it is still stopped:
// a hook of its own deactivation or destruction is no place to move it.
class QirPoolEffect final : public QirEffect, public QirPoolObj {
public:
    void OnSpawn() override {}
    void OnUnspawn() override {}
    int PreInitCountInPool() const override { return m_preInitCount; }
    int IncreaseCountInPool() const override { return m_increaseCount; }
    int MaxCountInPool() const override { return m_maxCount; }
    engine::GameObject& AttachedObject() override { return gameObject(); }
    std::optional<PoolContext>& poolContext() override { return m_poolContext; }

    // Serialized with the effect's fields and the pool counts as "preInitCount",
    // "increaseCount" and "maxCount".
    static void Register(engine::ComponentRegistry& registry);

protected:
    void OnDisable() override;
    void OnStop() override;

private:
    void PutBack();
    void PutBackNextFrame();

    // The pool counts are kept flat, as templates can only set plain fields.
    int m_preInitCount = PoolInfo{}.preInitCount;
    int m_increaseCount = PoolInfo{}.increaseCount;
    int m_maxCount = PoolInfo{}.maxCount;
    std::optional<PoolContext> m_poolContext;
    bool m_isDisabling = false;
};

}  // namespace framework
