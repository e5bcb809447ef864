/*
 * Hands out clones of a template and takes them back, moving them between an idle and an in-use
 * list. A pop takes from the front of the idle list, growing the pool when that is empty, and a
 * push returns to its back. Other code may destroy clones, and deactivating, parking or destroying
 * them can run hooks that come back here, so popping and pushing prune the lists first and
 * liveness is checked again after such steps.
 */
#include "framework/pools/ClonePool.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace framework {
namespace {

// A destroyed parent marks its children only after its own hooks have run.
bool HasDestroyedAncestor(const engine::GameObject& object) {
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        if (t->gameObject().IsDestroyed()) return true;
    }
    return false;
}

}  // namespace

bool ClonePool::Item::IsAlive() const {
    const engine::GameObject* clone = object.Get();
    if (!clone || HasDestroyedAncestor(*clone)) return false;
    // A null id means the item has no component and the object alone decides; otherwise the
    // component must still exist too.
    return component.Id().IsNull() || component;
}

// Negative counts become 0, which means no growth on demand for the increase and no limit for the
// maximum.
ClonePool::ClonePool(const PoolDef& def)
    : m_Template(def.source),
      m_IncreaseCount(std::max(def.increaseCount, 0)),
      m_MaxCount(std::max(def.maxCount, 0)),
      m_IdleParent(def.idleParent) {}

void ClonePool::Alloc(int count) {
    Prune();
    // With a maximum of 8 and a count of 6, a request for 5 makes 2; in a full pool the loop does
    // not run.
    if (m_MaxCount >= 1) count = std::min(count, m_MaxCount - Count());
    engine::Scene* scene = CloneScene();
    if (!scene) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* clone = m_Template.Instantiate(*scene, idleTransform());
        if (!clone) return;
        Item item{clone, {}};
        if (!Adopt(*clone, item)) {
            clone->scene().Destroy(*clone);
            return;
        }
        clone->SetActive(false);
        // Deactivating may run a hook that destroys the clone.
        if (item.IsAlive()) m_IdleList.push_back(item);
    }
}

void ClonePool::Clear(bool deleteHolderObject) {
    // Destruction runs hooks, which may come back to this pool.
    std::deque<Item> clones = std::exchange(m_IdleList, {});
    for (Item& item : std::exchange(m_UsingList, {})) clones.push_back(item);
    for (const Item& item : clones) {
        if (engine::GameObject* clone = item.object.Get()) clone->scene().Destroy(*clone);
    }
    // Looked up after the clones are destroyed, as their hooks may have destroyed the holder too.
    engine::GameObject* holder = m_IdleParent.Get();
    if (deleteHolderObject && holder) holder->scene().Destroy(*holder);
}

// Counts live items rather than taking the size, since a const method cannot prune the dead ones.
int ClonePool::IdleCount() const {
    return static_cast<int>(
        std::count_if(m_IdleList.begin(), m_IdleList.end(), [](const Item& item) { return item.IsAlive(); }));
}

int ClonePool::UsingCount() const {
    return static_cast<int>(std::count_if(m_UsingList.begin(), m_UsingList.end(),
                                          [](const Item& item) { return item.IsAlive(); }));
}

std::optional<ClonePool::Item> ClonePool::PopItem() {
    Prune();
    // Alloc may add fewer than asked, or none when the pool is full, so the list is tested again
    // below.
    if (m_IdleList.empty() && m_IncreaseCount >= 1) Alloc(m_IncreaseCount);
    if (m_IdleList.empty()) return std::nullopt;
    const Item item = m_IdleList.front();
    m_IdleList.pop_front();
    m_UsingList.push_back(item);
    Spawn(item);
    return item;
}

bool ClonePool::PushItem(engine::ObjectId key) {
    Prune();
    auto found = std::find_if(m_UsingList.begin(), m_UsingList.end(),
                              [key](const Item& item) { return item.Key() == key; });
    if (found == m_UsingList.end()) return false;
    // Out of the in-use list first, so a hook pushing it again is refused.
    const Item item = *found;
    m_UsingList.erase(found);
    Return(item);
    return true;
}

void ClonePool::PushAllItems(const std::function<void(const Item&)>& beforePush) {
    Prune();
    // Taken out whole first, so clones popped by a hook meanwhile go to a fresh list and stay in
    // use. Walking backwards returns A, B, C as C, B, A.
    const std::deque<Item> clones = std::exchange(m_UsingList, {});
    for (auto item = clones.rbegin(); item != clones.rend(); ++item) {
        if (!item->IsAlive()) continue;
        if (beforePush) beforePush(*item);
        Return(*item);
    }
}

void ClonePool::ForEachInUseItem(const std::function<void(const Item&)>& visit) const {
    for (const Item& item : m_UsingList) {
        if (item.IsAlive()) visit(item);
    }
}

engine::Transform* ClonePool::idleTransform() const {
    engine::GameObject* parent = m_IdleParent.Get();
    return parent ? &parent->transform() : nullptr;
}

engine::Scene* ClonePool::CloneScene() const {
    if (engine::GameObject* parent = m_IdleParent.Get()) return &parent->scene();
    engine::Engine* running = engine::Engine::Current();
    return running ? &running->scene() : nullptr;
}

void ClonePool::Prune() {
    auto dead = [](const Item& item) { return !item.IsAlive(); };
    std::erase_if(m_IdleList, dead);
    std::erase_if(m_UsingList, dead);
}

void ClonePool::Return(const Item& item) {
    if (!item.IsAlive()) return;
    Park(item);
    // Checked again because parking may have led to the clone's destruction.
    if (item.IsAlive()) m_IdleList.push_back(item);
}

}  // namespace framework
