#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/core/TypeName.h"
#include "framework/windows/UIResPathAttribute.h"

namespace framework {

class Qir_AWindow;

// A window class as the manager needs it at run time: its id (at most one window per
// class), its name for log lines, its template path and how to find or add its
// component on a clone of the template.
class Qir_WindowClass final {
public:
    using Factory = Qir_AWindow* (*)(engine::GameObject&);

    template <class T>
    static const Qir_WindowClass& Of() {
        static_assert(std::is_base_of_v<Qir_AWindow, T>, "a window class derives from Qir_AWindow");
        static const Qir_WindowClass windowClass(typeid(T), TypeName<T>(), UIResPathAttribute::PathOf<T>(),
                                                 &FindOrAddComponent<T>);
        return windowClass;
    }

    std::type_index id() const { return m_id; }
    const std::string& name() const { return m_name; }
    std::optional<std::string_view> resPath() const { return m_resPath; }
    Qir_AWindow* FindOrAddOn(engine::GameObject& object) const { return m_findOrAdd(object); }

private:
    Qir_WindowClass(std::type_index id, std::string name, std::optional<std::string_view> resPath,
                    Factory findOrAdd)
        : m_id(id), m_name(std::move(name)), m_resPath(resPath), m_findOrAdd(findOrAdd) {}

    // Only a component of exactly this class, so a window's id is always its own class.
    template <class T>
    static Qir_AWindow* FindOrAddComponent(engine::GameObject& object) {
        for (T* window : object.GetComponents<T>()) {
            if (typeid(*window) == typeid(T)) return window;
        }
        return object.AddComponent<T>();
    }

    std::type_index m_id;
    std::string m_name;
    std::optional<std::string_view> m_resPath;
    Factory m_findOrAdd;
};

}  // namespace framework
