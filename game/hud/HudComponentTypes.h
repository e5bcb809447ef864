#pragma once

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The components of the HUD's template: its menus' entries and panels, and the heads.
class HudComponentTypes final {
public:
    HudComponentTypes() = delete;

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace hushvale
