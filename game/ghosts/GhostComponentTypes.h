#pragma once

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The ghost components that templates may name.
class GhostComponentTypes final {
public:
    GhostComponentTypes() = delete;

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace hushvale
