#pragma once

#include <algorithm>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "framework/pools/PoolTemplate.h"

namespace framework {

// A stack of deactivated copies of a live component's object, made and kept under one
// parent; the pool never moves them. Copies destroyed elsewhere are skipped.
template <class T>
class GeneralObjPool final {
    static_assert(std::is_base_of_v<engine::Component, T>, "a general pool holds components");

public:
    GeneralObjPool(engine::GameObject& parent, const T& spawnObj, int num)
        : m_parent(parent), m_spawnObj(spawnObj) {
        for (int i = 0; i < num; ++i) {
            if (T* made = Spawn()) RecycleObj(made);
        }
    }
    GeneralObjPool(const GeneralObjPool&) = delete;
    GeneralObjPool& operator=(const GeneralObjPool&) = delete;

    // The last recycled copy, or a new one; active. Null once the parent or spawnObj is gone.
    T* GetObj() {
        T* obj = TakeTop();
        if (!obj) obj = Spawn();
        if (obj) obj->gameObject().SetActive(true);
        return obj;
    }
    // Deactivates and stacks a copy this pool made; false for null, for another object and
    // for one already stacked.
    bool RecycleObj(T* obj) {
        if (!obj || !m_made.contains(obj->Id().Packed())) return false;
        if (std::find(m_pool.begin(), m_pool.end(), engine::Handle<T>(obj)) != m_pool.end()) return false;
        obj->gameObject().SetActive(false);
        m_pool.emplace_back(obj);
        return true;
    }
    size_t stackedCount() const { return m_pool.size(); }

private:
    T* TakeTop() {
        while (!m_pool.empty()) {
            T* top = m_pool.back().Get();
            m_pool.pop_back();
            if (top) return top;
        }
        return nullptr;
    }
    T* Spawn() {
        engine::GameObject* parent = m_parent.Get();
        if (!parent || !m_spawnObj) return nullptr;
        engine::GameObject* copy =
            PoolTemplate(m_spawnObj->gameObject()).Instantiate(parent->scene(), &parent->transform());
        if (!copy) return nullptr;
        T* made = copy->GetComponent<T>();
        if (!made) {
            // T is not registered, so copies leave it out.
            copy->scene().Destroy(*copy);
            return nullptr;
        }
        m_made.insert(made->Id().Packed());
        return made;
    }

    std::vector<engine::Handle<T>> m_pool;
    engine::Handle<engine::GameObject> m_parent;
    engine::Handle<T> m_spawnObj;
    std::unordered_set<uint64_t> m_made;
};

}  // namespace framework
