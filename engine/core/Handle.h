#pragma once

#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

// A weak reference to a game object or component: reads as null once its target
// is destroyed. Keep handles, never raw pointers, across frames.
template <class T>
class Handle final {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* target) : m_id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Handle(const T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(m_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    ObjectId Id() const { return m_id; }
    void Reset() { m_id = {}; }

    bool operator==(const Handle& other) const { return m_id == other.m_id; }
    bool operator==(std::nullptr_t) const { return IsNull(); }

private:
    ObjectId m_id;
};

}  // namespace engine
