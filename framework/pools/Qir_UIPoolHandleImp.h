#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/pools/Qir_UIPoolHandle.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {

// Gives a template its own pool set under its object, with a pool for `target` (an object
// of the template, copied as it is) filled when the component wakes.
class Qir_UIPoolHandleImp final : public engine::Component {
public:
    // Made on first use, without filling a pool.
    Qir_UIPoolHandle& poolSet();
    engine::GameObject* target() const { return m_target.Get(); }
    void SetTarget(const engine::GameObject* target) { m_target = target; }

    // Serialized as "target", an object reference.
    static void Register(engine::ComponentRegistry& registry);

protected:
    // A missing target throws as Qir_UIPoolHandle::GeneratePoolId does.
    void Awake() override;

private:
    engine::Handle<engine::GameObject> m_target;
    std::unique_ptr<Qir_UIPoolHandle> m_PoolSet;
};

}  // namespace framework
