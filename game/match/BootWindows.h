#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace framework {
class Qir_WindowClass;
class UIManager;
}  // namespace framework

namespace hushvale {

// The windows boot preloads, in boot's fixed order, Panel_Main first.
class BootWindows final {
public:
    static constexpr size_t kCount = 21;

    BootWindows() = delete;

    static void Register(engine::ComponentRegistry& registry);
    // Into the shared registry, once per process.
    static void EnsureRegistered();
    static void PreLoad(framework::UIManager& manager);
    // A boot window by its class name ("Panel_Game"), so the match can open a screen without
    // its header; null for a name not in the list.
    static const framework::Qir_WindowClass* ClassOf(std::string_view name);
    // Their class names, in boot's order.
    static std::vector<std::string> Names();
    // Their templates' resource paths, in boot's order.
    static std::vector<std::string> TemplatePaths();
    static void Show(std::string_view name);
    static void Hide(std::string_view name);
};

}  // namespace hushvale
