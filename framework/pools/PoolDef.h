#pragma once

#include "framework/pools/PoolTemplate.h"

namespace engine {
class GameObject;
}

namespace framework {

// How a pool core is made. Negative counts are taken as 0.
struct PoolDef {
    PoolTemplate source;
    // Clones made at once when the pool runs dry; 0: the pool never grows by itself.
    int increaseCount = 1;
    // Where idle clones wait; null: at the scene root of the running engine.
    engine::GameObject* idleParent = nullptr;
    // The most clones the pool may own; 0: no limit.
    int maxCount = 0;
};

}  // namespace framework
