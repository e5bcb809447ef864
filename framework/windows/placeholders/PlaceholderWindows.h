#pragma once

#include <cstddef>

namespace engine {
class ComponentRegistry;
}

namespace framework {

class UIManager;

// The windows boot preloads, as placeholders until the real screens exist: each a
// registered window class over its template "UI/Prefabs/<class>/<class>".
class PlaceholderWindows final {
public:
    static constexpr size_t kBootWindowCount = 21;

    PlaceholderWindows() = delete;

    static void Register(engine::ComponentRegistry& registry);
    // Into the shared registry, once per process.
    static void EnsureRegistered();
    // In boot's fixed order, Panel_Main first.
    static void PreLoadBootWindows(UIManager& manager);
};

}  // namespace framework
