#pragma once

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The weapons, bullets and support props that templates may name.
class DefenceComponentTypes final {
public:
    DefenceComponentTypes() = delete;

    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace hushvale
