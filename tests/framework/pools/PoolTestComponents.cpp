/*
 * Registers the component types that test templates name in their JSON, and holds the one hook
 * that needs the pool helper.
 */
#include "PoolTestComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/pools/ParticleSystem.h"
#include "framework/pools/QirEffect.h"
#include "framework/pools/QirPoolEffect.h"
#include "framework/pools/QirPoolHelper.h"
#include "framework/pools/Qir_UIPoolHandleImp.h"

namespace framework::test {

// Runs whenever the object is switched off, so also while its parent is being destroyed, when the
// pool has to refuse it.
void PutBackOnDisable::OnDisable() {
    QirPoolHelper::Push(&gameObject());
}

void RegisterPoolTestComponents(engine::ComponentRegistry& registry) {
    ParticleSystem::Register(registry);
    QirEffect::Register(registry);
    QirPoolEffect::Register(registry);
    Qir_UIPoolHandleImp::Register(registry);
    registry.Register<HookCounter>("HookCounter");
    registry.Register<PutBackOnDisable>("PutBackOnDisable");
    // A template that leaves out a field keeps the member's default: 0, 1 and 0.
    registry.Register<CountingPoolObj>("CountingPoolObj")
        .Field("preInit", &CountingPoolObj::m_preInit)
        .Field("increase", &CountingPoolObj::m_increase)
        .Field("max", &CountingPoolObj::m_max);
}

}  // namespace framework::test
