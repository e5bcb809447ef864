#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

// The UI toolkit's components and the window framework's own, as templates name
// them ("Canvas", "Image", "Text", ...), with the fields window layouts set.
class UiComponentTypes final {
public:
    UiComponentTypes() = delete;

    static void Register(engine::ComponentRegistry& registry);
    // Into the shared registry, once per process.
    static void EnsureRegistered();
};

}  // namespace framework
