#pragma once

#include <functional>

#include "framework/pools/ClonePool.h"

namespace framework {

// Pools plain scene objects: clones of a template, handed out active and taken back
// inactive under the idle parent.
class ObjectPool final : public ClonePool {
public:
    explicit ObjectPool(const PoolDef& def) : ClonePool(def) {}

    // Null when none is idle and the pool may not grow (no increase count, or full).
    engine::GameObject* Pop();
    // Only an object of this pool that is in use is taken back; false otherwise.
    bool Push(engine::GameObject* obj);
    // Takes back every object in use, last first.
    void PushAll(const std::function<void(engine::GameObject&)>& onBeforePush = {});

private:
    bool Adopt(engine::GameObject& clone, Item& item) const override;
    void Spawn(const Item& item) override;
    void Park(const Item& item) override;
};

}  // namespace framework
