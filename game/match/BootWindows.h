#pragma once

#include <cstddef>

namespace engine {
class ComponentRegistry;
}

namespace framework {
class UIManager;
}

namespace hushvale {

// The windows boot preloads, in boot's fixed order, Panel_Main first. A screen not built yet is
// its framework placeholder over the same template.
class BootWindows final {
public:
    static constexpr size_t kCount = 21;

    BootWindows() = delete;

    static void Register(engine::ComponentRegistry& registry);
    // Into the shared registry, once per process.
    static void EnsureRegistered();
    static void PreLoad(framework::UIManager& manager);
};

}  // namespace hushvale
