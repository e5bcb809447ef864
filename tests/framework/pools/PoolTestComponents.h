#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/pools/QirPoolObj.h"

namespace engine {
class ComponentRegistry;
}

namespace framework::test {

// Counts its hooks; a plain pooled object carries one.
class HookCounter final : public engine::Component {
public:
    int awakes = 0;
    int enables = 0;
    int disables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Puts its object back into QirObjPoolMgr whenever it is disabled.
class PutBackOnDisable final : public engine::Component {
protected:
    void OnDisable() override;
};

// A pool object that records how the pool treats it.
class CountingPoolObj final : public engine::Component, public QirPoolObj {
public:
    void OnSpawn() override {
        ++spawns;
        activeWhenSpawned = gameObject().activeSelf();
    }
    void OnUnspawn() override {
        ++unspawns;
        activeWhenUnspawned = gameObject().activeSelf();
    }
    int PreInitCountInPool() const override { return m_preInit; }
    int IncreaseCountInPool() const override { return m_increase; }
    int MaxCountInPool() const override { return m_max; }
    engine::GameObject& AttachedObject() override { return gameObject(); }
    std::optional<PoolContext>& poolContext() override { return m_context; }

    int spawns = 0;
    int unspawns = 0;
    bool activeWhenSpawned = true;
    bool activeWhenUnspawned = false;
    int m_preInit = 0;
    int m_increase = 1;
    int m_max = 0;

private:
    std::optional<PoolContext> m_context;
};

// The pools' components and the test components ("HookCounter", "PutBackOnDisable";
// "CountingPoolObj" with "preInit", "increase" and "max").
void RegisterPoolTestComponents(engine::ComponentRegistry& registry);

}  // namespace framework::test
