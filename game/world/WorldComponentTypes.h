#pragma once

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The world's components as templates name them ("DoorPropObj", "DoorWayObj", ...), with
// the engine's own components and the atlas sprite resolver beside them.
class WorldComponentTypes final {
public:
    WorldComponentTypes() = delete;

    // Once per process, into ComponentRegistry::Shared(); later calls do nothing.
    static void RegisterShared();
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace hushvale
