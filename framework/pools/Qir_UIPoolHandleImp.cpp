/*
 * Builds the component's pool set when it is first asked for and fills the target's pool on
 * waking.
 */
#include "framework/pools/Qir_UIPoolHandleImp.h"

#include "engine/resources/ComponentRegistry.h"

namespace framework {

// Others may call this before Awake, which then fills a pool in the same set.
Qir_UIPoolHandle& Qir_UIPoolHandleImp::poolSet() {
    if (!m_PoolSet) m_PoolSet = std::make_unique<Qir_UIPoolHandle>(transform());
    return *m_PoolSet;
}

void Qir_UIPoolHandleImp::Awake() {
    poolSet().PreInitPool(PoolTemplate(m_target.Get()));
}

void Qir_UIPoolHandleImp::Register(engine::ComponentRegistry& registry) {
    registry.Register<Qir_UIPoolHandleImp>("Qir_UIPoolHandleImp")
        .Field("target", &Qir_UIPoolHandleImp::m_target);
}

}  // namespace framework
