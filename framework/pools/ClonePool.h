#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/pools/PoolDef.h"
#include "framework/pools/PoolTemplate.h"

namespace engine {
class Scene;
}

namespace framework {

// What both pool cores share: clones of a template, idle (inactive, under the idle
// parent) or in use, made by the increase count when none is idle, up to the maximum.
// Clones are held by handle: one destroyed elsewhere is dropped from the lists and never
// handed out again, and stops counting against the maximum.
//
// Never put an object back from a hook of its own destruction: it would be parented
// under the idle parent while it is freed.
class ClonePool {
public:
    // Owners name each pool's idle parent this followed by the template's name.
    static constexpr std::string_view kHolderPrefix = "pool_";

    ClonePool(const ClonePool&) = delete;
    ClonePool& operator=(const ClonePool&) = delete;
    virtual ~ClonePool() = default;

    // Makes up to `count` clones, as many as the maximum leaves room for.
    void Alloc(int count);
    // Destroys every clone, idle or in use; with deleteHolderObject also the idle parent.
    void Clear(bool deleteHolderObject);

    // Idle plus in use, live clones only.
    int Count() const { return IdleCount() + UsingCount(); }
    int IdleCount() const;
    int UsingCount() const;
    int increaseCount() const { return m_IncreaseCount; }
    int maxCount() const { return m_MaxCount; }
    const PoolTemplate& source() const { return m_Template; }
    engine::GameObject* idleParent() const { return m_IdleParent.Get(); }

protected:
    struct Item {
        engine::Handle<engine::GameObject> object;
        // The clone's pool component; null id when the pool needs none.
        engine::Handle<engine::Component> component;

        // False as soon as the clone, its pool component or an ancestor is destroyed.
        bool IsAlive() const;
        engine::ObjectId Key() const { return component.Id().IsNull() ? object.Id() : component.Id(); }
    };

    explicit ClonePool(const PoolDef& def);

    // Takes the first idle clone (growing the pool when none is idle) and makes it ready.
    std::optional<Item> PopItem();
    // Takes back the in-use clone with that key; false when none is in use.
    bool PushItem(engine::ObjectId key);
    // Takes back every clone in use, last first, calling beforePush on each.
    void PushAllItems(const std::function<void(const Item&)>& beforePush);

    void ForEachInUseItem(const std::function<void(const Item&)>& visit) const;

    // Fills item.component; false when the clone cannot be pooled.
    virtual bool Adopt(engine::GameObject& clone, Item& item) const = 0;
    virtual void Spawn(const Item& item) = 0;
    // Readies a clone for the idle list: at least inactive and under the idle parent.
    virtual void Park(const Item& item) = 0;

    engine::Transform* idleTransform() const;

private:
    engine::Scene* CloneScene() const;
    void Prune();
    void Return(const Item& item);

    PoolTemplate m_Template;
    int m_IncreaseCount;
    int m_MaxCount;
    engine::Handle<engine::GameObject> m_IdleParent;
    std::deque<Item> m_IdleList;
    std::deque<Item> m_UsingList;
};

}  // namespace framework
